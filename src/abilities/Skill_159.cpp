/*
 * When the count falls due, Var(1) selects the owner's attribute and Var(2) is the change.
 */
#include "abilities/Skill_159.h"

namespace pelto {

void Skill_159::OnDue(const SkillActs::Unit& o) {
  SkillActs::Attr(o, Var(1), Var(2));
}

}  // namespace pelto
