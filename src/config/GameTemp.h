#pragma once
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/ConfigMap.h"
#include "config/FieldRange.h"
#include "platform/GameWorld.h"

namespace pelto {

// The game-wide settings: the single record with id 1 of the "game" table.
struct GameTemp : ConfigBaseTemp {
  std::vector<int> monHpAdd;   // by difficulty: monster hit-point growth, percent per layer and level
  std::vector<int> monAtkAdd;  // by difficulty: monster attack growth likewise
  int maxlayer = 0;            // the last layer; winning it ends the run
  int nextLevelLayer = 0;      // not read
  std::vector<int> bornbuffs;  // flat (attribute key, amount) pairs for the start bonus
  int cardlvmoney = 0;         // money price of levelling up a card
  int handcardmax = 0;         // maximum cards in hand
  std::vector<int> guides;     // guide ids pending for a new player

  template <class R>
  void Fields(R& r) {
    r("monHpAdd", monHpAdd, FieldRanges::Growth);
    r("monAtkAdd", monAtkAdd, FieldRanges::Growth);
    r("maxlayer", maxlayer, FieldRanges::Layer);
    r("nextLevelLayer", nextLevelLayer);
    r("bornbuffs", bornbuffs, FieldRanges::Amount);
    r("cardlvmoney", cardlvmoney, FieldRanges::Price);
    r("handcardmax", handcardmax, FieldRanges::Hand);
    r("guides", guides, FieldRanges::Id);
  }

  static constexpr int InstId = 1;
  // Record 1 of the game table. The game cannot run without it, so its absence
  // is a content error (thrown), not a null. Inline while the row is kept.
  static const GameTemp& Inst() {
    const Kept& kept = WorldLocal<Kept>();
    if (kept.row && kept.generation == kept.table->Generation()) [[likely]]
      return *kept.row;
    return Find();
  }

 private:
  // The row as last found, with its table (the world's managers live as long
  // as the world) and the build of the table it lies in: it is read for
  // every card drawn and every monster made.
  struct Kept {
    const ConfigMapBase* table = nullptr;
    unsigned generation = 0;
    const GameTemp* row = nullptr;
  };
  static const GameTemp& Find();
};

}  // namespace pelto
