/*
 * Var(0) is a floor for the damage: with P0 5, a target armour of 3 gives 5 and one of 8 gives 8.
 */
#include "abilities/Skill_130.h"

#include <algorithm>

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_130::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, std::max(t->Attr.GetAttr(AttrConst::Def), Var(0)));
  return true;
}

}  // namespace pelto
