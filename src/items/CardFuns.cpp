#include "items/CardFuns.h"

#include <algorithm>

#include "abilities/AbilityViews.h"
#include "battle/MapConst.h"
#include "battle/UnitRangeUtils.h"
#include "config/CardTemp.h"
#include "config/TipWords.h"
#include "items/CardConst.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/RunRecord.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"
#include "units/TurnGate.h"

namespace pelto {

namespace {
// The current world's held card.
struct Held {
  WorldPtr<CardData> card;
  std::optional<std::vector<int>> range;
  std::vector<int> spare;  // the last range's storage, kept for the next pick-up
};

Held& Hand() { return WorldLocal<Held>(); }

// Drops the range; its storage is kept so the next pick-up allocates nothing.
void DropRange(Held& held) {
  if (!held.range) return;
  held.spare = std::move(*held.range);
  held.range.reset();
}

// The range as an empty list on the kept storage.
std::vector<int>& NewRange(Held& held) {
  DropRange(held);
  held.spare.clear();
  return held.range.emplace(std::move(held.spare));
}

constexpr int kNoMonsterWord = 10;
constexpr int kWaitTurnWord = 60;

// A pick-up or play refused: told by a tip, nothing held.
bool Refuse(int word) {
  AbilityViews::Tip(word);
  CardFuns::CancelCard();
  return false;
}
}  // namespace

WorldPtr<CardData>& CardFuns::curCard() { return Hand().card; }
std::optional<std::vector<int>>& CardFuns::CardRange() { return Hand().range; }

bool CardFuns::MayPlay() {
  std::string refusal = TurnGate::CardPlayRefusal();
  if (refusal.empty()) return true;
  platform::Log::Info("card play refused: " + refusal);
  if (!TurnGate::RoleDead()) AbilityViews::Tip(kWaitTurnWord);
  return false;
}

void CardFuns::ShowCardeRange(const WorldPtr<CardData>& card) {
  if (!MayPlay()) return CancelCard();
  Held& held = Hand();
  held.card = card;
  DropRange(held);
  const CardTemp* t = card ? card->Temp() : nullptr;
  if (!t) return;
  if (AimsAtMonster(card.get())) {
    std::vector<int>& cells = NewRange(held);
    UnitRangeUtils::GetMonRange(cells);
    if (cells.empty()) {
      Refuse(kNoMonsterWord);
      return;
    }
  } else if (t->funtype == CardConst::Fun_AnyGrid) {
    const std::vector<int>& all = UnitRangeUtils::GetAllRange();
    NewRange(held).assign(all.begin(), all.end());
  } else {
    return;
  }
  AbilityViews::ShowCardRange(*held.range);
}

namespace {
// The play as the recording keeps it: the card's place in the hand.
// Without a recording (the simulator's runs) there is nothing to find or note.
void NotePlay(const CardData& card, int cell) {
  if (!RunRecorder::Current()) return;  // so the player's role and run exist
  const auto& hand = GameData::Player()->Role->Exdata->HandCardList;
  auto it = std::find_if(hand.begin(), hand.end(), [&](const auto& c) { return c.get() == &card; });
  if (it != hand.end()) RunRecorder::Note(SimMove::Kind::Play, static_cast<int>(it - hand.begin()), cell);
}

// The held card on a cell it may go to: noted, played, let go.
void PlayHeld(Held& held, int cell) {
  auto card = held.card;
  NotePlay(*card, cell);
  card->ActiveTick(cell);
  AbilityViews::HideCardRange();
  held.card.reset();
  DropRange(held);
}
}  // namespace

bool CardFuns::ClickGrid(int gridindex) {
  Held& held = Hand();
  if (!held.card) return false;
  if (!MayPlay()) return false;
  const auto& range = held.range;
  if (range && std::find(range->begin(), range->end(), gridindex) == range->end()) {
    AbilityViews::Tip(TipWords::WrongCell);
    return false;
  }
  PlayHeld(held, gridindex);
  return true;
}

bool CardFuns::PlayAt(const WorldPtr<CardData>& card, int cell) {
  if (!MayPlay() || !card) {
    CancelCard();
    return false;
  }
  Held& held = Hand();
  held.card = card;
  DropRange(held);
  // What the range a pick-up makes would answer, asked of the grid.
  const CardTemp* t = card->Temp();
  if (AimsAtMonster(card.get())) {
    UnitRangeUtils::MonCell at = UnitRangeUtils::ShownMonsterAt(cell);
    if (!at.any) return Refuse(kNoMonsterWord);
    if (!at.on) return Refuse(TipWords::WrongCell);
  } else if (t && t->funtype == CardConst::Fun_AnyGrid && !MapConst::InGrid(cell)) {
    return Refuse(TipWords::WrongCell);
  }
  PlayHeld(held, cell);
  return true;
}

void CardFuns::CancelCard() {
  Held& held = Hand();
  held.card.reset();
  DropRange(held);
  AbilityViews::HideCardRange();
}

}  // namespace pelto
