/*
 * Changes the owner's attribute P0 by P1 through SkillActs::Attr.
 */
#include "abilities/Skill_104.h"

namespace pelto {

bool Skill_104::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Attr(o, Var(0), Var(1));
  return true;
}

}  // namespace pelto
