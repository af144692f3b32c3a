#pragma once
#include <memory>

#include "platform/WorldPtr.h"

namespace pelto {

class ElementData;

// What using a map element does, by ElementTemp::usetype.
class ElementFuns {
 public:
  // Performs the effect; true when the element counts as used.
  static bool UseElement(const WorldPtr<ElementData>& ele);
  // The card-pick screen offering the single card ExVar.
  static void addCard(const WorldPtr<ElementData>& ele);
  // The profile money a money element holds (its first value).
  static int MoneyOf(const ElementData& ele);
  // The money tip's collect: the profile gains `amount` and the element
  // leaves the map. Nothing (false) for an element already taken.
  static bool CollectMoney(const WorldPtr<ElementData>& ele, int amount);
  // Takes back an equipment element's buff from the role.
  static void LockTick(ElementData& ele);
};

}  // namespace pelto
