/*
 * Filters a buff list by config row, sharing the same buff objects; null buffs and those without a
 * row are dropped.
 */
#include "units/UnitUtils.h"

#include "abilities/BuffData.h"
#include "config/BuffTemp.h"

namespace pelto {

std::vector<std::shared_ptr<BuffData>> UnitUtils::GetShowBuffList(const std::vector<std::shared_ptr<BuffData>>& list) {
  std::vector<std::shared_ptr<BuffData>> out;
  for (auto& buff : list) {
    const BuffTemp* t = buff ? buff->Temp() : nullptr;
    if (t && t->ishow == 1) out.push_back(buff);
  }
  return out;
}

}  // namespace pelto
