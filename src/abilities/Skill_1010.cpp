/*
 * Applies the due effect through a UnitChangeAttrAction on the owner.
 */
#include "abilities/Skill_1010.h"

#include "actions/UnitChangeAttrAction.h"

namespace pelto {

void Skill_1010::OnDue(const SkillActs::Unit& o) {
  UnitChangeAttrAction::Create(o, Var(2), Var(3), true);
}

}  // namespace pelto
