#include "items/CardFuns.h"

#include <algorithm>

#include "abilities/AbilityViews.h"
#include "abilities/SkillUtils.h"
#include "config/CardTemp.h"
#include "items/CardConst.h"
#include "items/CardData.h"
#include "units/MonsterData.h"

namespace pelto {

std::shared_ptr<CardData> CardFuns::curCard;
std::optional<std::vector<int>> CardFuns::CardRange;

namespace {
constexpr int kNoMonsterWord = 10;
constexpr int kCells = 16;
}  // namespace

void CardFuns::ShowCardeRange(const std::shared_ptr<CardData>& card) {
  curCard = card;
  CardRange.reset();
  const CardTemp* t = card ? card->Temp() : nullptr;
  if (!t) return;
  if (t->funtype == CardConst::Fun_ShowMonster) {
    std::vector<int> cells;
    for (const auto& m : SkillUtils::GetShowMonsters()) cells.push_back(m->PosIndex);
    if (cells.empty()) {
      AbilityViews::Tip(kNoMonsterWord);
      CancelCard();
      return;
    }
    CardRange = std::move(cells);
  } else if (t->funtype == CardConst::Fun_AnyGrid) {
    std::vector<int> cells(kCells);
    for (int i = 0; i < kCells; ++i) cells[i] = i;
    CardRange = std::move(cells);
  } else {
    return;
  }
  AbilityViews::ShowCardRange(*CardRange);
}

bool CardFuns::ClickGrid(int gridindex) {
  if (!curCard) return false;
  if (CardRange && std::find(CardRange->begin(), CardRange->end(), gridindex) == CardRange->end()) return false;
  auto card = curCard;
  card->ActiveTick(gridindex);
  AbilityViews::HideCardRange();
  curCard.reset();
  CardRange.reset();
  return true;
}

void CardFuns::CancelCard() {
  curCard.reset();
  CardRange.reset();
  AbilityViews::HideCardRange();
}

}  // namespace pelto
