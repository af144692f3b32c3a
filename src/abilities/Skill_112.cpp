/*
 * The owner's damage to itself is issued before the hit on the target.
 */
#include "abilities/Skill_112.h"

namespace pelto {

bool Skill_112::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::TrueBare(o, o, Var(0));
  SkillActs::Phys(o, t, Var(1));
  return true;
}

}  // namespace pelto
