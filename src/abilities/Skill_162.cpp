/*
 * The counting lives in CountSkill; this part only applies the attribute change once it is due.
 */
#include "abilities/Skill_162.h"

namespace pelto {

void Skill_162::OnDue(const SkillActs::Unit& o) {
  SkillActs::Attr(o, Var(1), Var(2));
}

}  // namespace pelto
