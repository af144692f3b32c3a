/*
 * Deals physical Var(0) to the target and reports success whatever the hit does.
 */
#include "abilities/Skill_106.h"

namespace pelto {

bool Skill_106::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  return true;
}

}  // namespace pelto
