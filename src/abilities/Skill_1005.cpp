/*
 * Queues a physical hit on the role in which the owner's attack is not added.
 */
#include "abilities/Skill_1005.h"

#include "abilities/AbilityLinks.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_1005::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::PhysBare(o, AbilityLinks::Role(), Var(0));
  return true;
}

}  // namespace pelto
