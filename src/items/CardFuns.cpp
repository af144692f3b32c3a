#include "items/CardFuns.h"

#include <algorithm>

#include "abilities/AbilityViews.h"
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
};

constexpr int kNoMonsterWord = 10;
constexpr int kWaitTurnWord = 60;
}  // namespace

WorldPtr<CardData>& CardFuns::curCard() { return WorldLocal<Held>().card; }
std::optional<std::vector<int>>& CardFuns::CardRange() { return WorldLocal<Held>().range; }

bool CardFuns::MayPlay() {
  std::string refusal = TurnGate::CardPlayRefusal();
  if (refusal.empty()) return true;
  platform::Log::Info("card play refused: " + refusal);
  if (!TurnGate::RoleDead()) AbilityViews::Tip(kWaitTurnWord);
  return false;
}

void CardFuns::ShowCardeRange(const WorldPtr<CardData>& card) {
  if (!MayPlay()) return CancelCard();
  curCard() = card;
  CardRange().reset();
  const CardTemp* t = card ? card->Temp() : nullptr;
  if (!t) return;
  if (AimsAtMonster(card.get())) {
    std::vector<int> cells = UnitRangeUtils::GetMonRange();
    if (cells.empty()) {
      AbilityViews::Tip(kNoMonsterWord);
      CancelCard();
      return;
    }
    CardRange() = std::move(cells);
  } else if (t->funtype == CardConst::Fun_AnyGrid) {
    CardRange() = UnitRangeUtils::GetAllRange();
  } else {
    return;
  }
  AbilityViews::ShowCardRange(*CardRange());
}

namespace {
// The play as the recording keeps it: the card's place in the hand.
void NotePlay(const CardData& card, int cell) {
  auto& p = GameData::Player();
  if (!p || !p->Role || !p->Role->Exdata) return;
  const auto& hand = p->Role->Exdata->HandCardList;
  auto it = std::find_if(hand.begin(), hand.end(), [&](const auto& c) { return c.get() == &card; });
  if (it != hand.end()) RunRecorder::Note(MoveOf(SimMove::Kind::Play, static_cast<int>(it - hand.begin()), cell));
}
}  // namespace

bool CardFuns::ClickGrid(int gridindex) {
  if (!curCard()) return false;
  if (!MayPlay()) return false;
  const auto& range = CardRange();
  if (range && std::find(range->begin(), range->end(), gridindex) == range->end()) {
    AbilityViews::Tip(TipWords::WrongCell);
    return false;
  }
  auto card = curCard();
  NotePlay(*card, gridindex);
  card->ActiveTick(gridindex);
  AbilityViews::HideCardRange();
  curCard().reset();
  CardRange().reset();
  return true;
}

bool CardFuns::AimsAtMonster(const CardData* card) {
  const CardTemp* t = card ? card->Temp() : nullptr;
  return t && t->funtype == CardConst::Fun_ShowMonster;
}

void CardFuns::CancelCard() {
  curCard().reset();
  CardRange().reset();
  AbilityViews::HideCardRange();
}

}  // namespace pelto
