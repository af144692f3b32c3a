/*
 * Grows with the battle's round: 3 and 2 give 11 in round 4.
 */
#include "abilities/Skill_188.h"

#include "abilities/AbilityLinks.h"

namespace pelto {

bool Skill_188::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0) + Var(1) * AbilityLinks::Round());
  return true;
}

}  // namespace pelto
