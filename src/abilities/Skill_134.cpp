/*
 * Damages the target, then heals the role by a fixed amount that does not depend on the damage
 * dealt.
 */
#include "abilities/Skill_134.h"

#include "abilities/AbilityLinks.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_134::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Heal(o, AbilityLinks::Role(), Var(1));
  return true;
}

}  // namespace pelto
