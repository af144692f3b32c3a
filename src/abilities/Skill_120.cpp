/*
 * Reports success for each tick without reading its arguments or changing any state.
 */
#include "abilities/Skill_120.h"

namespace pelto {

bool Skill_120::TickResult(const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  return true;
}

}  // namespace pelto
