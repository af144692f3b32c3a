/*
 * Adds bleed through SkillUtils, where Skill_109 puts buff 4 on the target directly.
 */
#include "abilities/Skill_157.h"

#include "abilities/SkillUtils.h"

namespace pelto {

bool Skill_157::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillUtils::AddBloodBuffToMon(t, Var(0));
  return true;
}

}  // namespace pelto
