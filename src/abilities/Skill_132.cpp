/*
 * The draw is issued after the hit and does not depend on its outcome.
 */
#include "abilities/Skill_132.h"

namespace pelto {

bool Skill_132::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Draw(Var(1));
  return true;
}

}  // namespace pelto
