/*
 * Checks piles by comparing card pointers, and moves a used card to the hand with a way back.
 */
#include "abilities/CardPiles.h"

#include <algorithm>

#include "items/RoleExData.h"
#include "items/RoleExUtils.h"

namespace pelto {

bool CardPiles::Contains(const std::vector<WorldPtr<CardData>>& pile, const WorldPtr<CardData>& card) {
  return std::find(pile.begin(), pile.end(), card) != pile.end();
}

bool CardPiles::UsedToHand(RoleExData& run, const WorldPtr<CardData>& card) {
  auto& used = run.UsedCardList;
  auto it = std::find(used.begin(), used.end(), card);
  if (it == used.end()) return false;
  // The position is remembered before erasing, so a card the hand refuses returns to its old place
  // and the pile's order is kept.
  size_t at = static_cast<size_t>(it - used.begin());
  used.erase(it);
  if (RoleExUtils::AddHandCard(card)) {
    RoleExUtils::dispatchNumEvt();
    return true;
  }
  used.insert(used.begin() + static_cast<long>(at), card);
  return false;
}

}  // namespace pelto
