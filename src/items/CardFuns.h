#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "config/CardTemp.h"
#include "items/CardConst.h"
#include "items/CardData.h"
#include "platform/WorldPtr.h"

namespace pelto {

// The card the player holds between pick-up and drop, and its valid cells
// (the current world's).
class CardFuns {
 public:
  // Whether a hand card may be picked up or played now: only in a living
  // role's turn. A refusal is logged and told by a tip.
  static bool MayPlay();
  // The player picked up card: computes CardRange by funtype and marks it.
  // Refused, logged and told by a tip outside the role's turn.
  static void ShowCardeRange(const WorldPtr<CardData>& card);
  // Drop on gridindex: true when the card was played (never outside the
  // role's turn).
  static bool ClickGrid(int gridindex);
  static void CancelCard();
  // A pick-up and a drop on cell at once, as a bot plays: what
  // ShowCardeRange then ClickGrid (and CancelCard after a refusal) do, with
  // the turn asked once and no range built or shown. True when played.
  static bool PlayAt(const WorldPtr<CardData>& card, int cell);
  // Whether the card goes only on a revealed monster (any cell otherwise).
  // Inline: the bot asks it of every hand card on every turn.
  static bool AimsAtMonster(const CardData* card) {
    const CardTemp* t = card ? card->Temp() : nullptr;
    return t && t->funtype == CardConst::Fun_ShowMonster;
  }

  static WorldPtr<CardData>& curCard();
  // The cells it may be played on; none means any cell.
  static std::optional<std::vector<int>>& CardRange();
};

}  // namespace pelto
