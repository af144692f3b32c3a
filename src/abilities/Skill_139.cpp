/*
 * Hits the target, then grants soul Var(1) whether or not it dies.
 */
#include "abilities/Skill_139.h"

namespace pelto {

bool Skill_139::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Soul(Var(1));
  return true;
}

}  // namespace pelto
