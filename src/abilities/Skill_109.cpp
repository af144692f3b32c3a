/*
 * Puts buff 4 on the target with Var(0) as its times and an empty parameter list.
 */
#include "abilities/Skill_109.h"

namespace pelto {

bool Skill_109::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::AddBuff(t, 4, Var(0), {});
  return true;
}

}  // namespace pelto
