#pragma once
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

class BuffData;

// Defined in abilities/UnitAbilities.cpp, with the buffs it reads.
class UnitUtils {
 public:
  // The buffs of list whose BuffTemp.ishow is 1, in order.
  static std::vector<WorldPtr<BuffData>> GetShowBuffList(const std::vector<WorldPtr<BuffData>>& list);
};

}  // namespace pelto
