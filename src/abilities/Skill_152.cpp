/*
 * Leaves the walk over the monsters to SkillUtils and passes Var(0) as the amount to take off.
 */
#include "abilities/Skill_152.h"

#include "abilities/SkillUtils.h"

namespace pelto {

bool Skill_152::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillUtils::ChangeAllMonActNum(Var(0));
  return true;
}

}  // namespace pelto
