/*
 * Answers each due call from its counting base with soul from Var(1).
 */
#include "abilities/Skill_167.h"

namespace pelto {

void Skill_167::OnDue(const SkillActs::Unit& o) {
  SkillActs::Soul(Var(1));
}

}  // namespace pelto
