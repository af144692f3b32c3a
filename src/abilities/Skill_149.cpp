/*
 * The role, not the owner, takes the damage, and it is issued before the armour is granted.
 */
#include "abilities/Skill_149.h"

#include "abilities/AbilityLinks.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_149::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::TrueBare(o, AbilityLinks::Role(), Var(0));
  SkillActs::Armour(Var(1));
  return true;
}

}  // namespace pelto
