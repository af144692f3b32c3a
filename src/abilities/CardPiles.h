#pragma once
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

class CardData;
class RoleExData;

// Small pile checks for the card-choice skills, whose picks are confirmed
// later and may no longer be where they were offered.
class CardPiles {
 public:
  static bool Contains(const std::vector<WorldPtr<CardData>>& pile, const WorldPtr<CardData>& card);
  // Moves card from the used pile into the hand; the card stays in the used
  // pile when it is no longer there or the hand refuses it.
  static bool UsedToHand(RoleExData& run, const WorldPtr<CardData>& card);
};

}  // namespace pelto
