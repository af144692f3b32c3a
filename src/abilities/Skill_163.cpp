/*
 * Grants soul Var(2) when the card count falls due; the owner is not used.
 */
#include "abilities/Skill_163.h"

namespace pelto {

void Skill_163::OnDue(const SkillActs::Unit& o) {
  SkillActs::Soul(Var(2));
}

}  // namespace pelto
