/*
 * Lowers attack through an action.
 */
#include "abilities/Skill_180.h"

#include "actions/UnitChangeAttrAction.h"
#include "units/AttrConst.h"

namespace pelto {

bool Skill_180::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  // The parameter is negated here, so a positive one means a loss.
  UnitChangeAttrAction::Create(t, AttrConst::Atk, -Var(0), true);
  return true;
}

}  // namespace pelto
