#pragma once
#include <memory>
#include <vector>

namespace pelto {

class BuffData;

// Defined in abilities/UnitAbilities.cpp, with the buffs it reads.
class UnitUtils {
 public:
  // The buffs of list whose BuffTemp.ishow is 1, in order.
  static std::vector<std::shared_ptr<BuffData>> GetShowBuffList(const std::vector<std::shared_ptr<BuffData>>& list);
};

}  // namespace pelto
