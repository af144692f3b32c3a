/*
 * Takes the physical amount from the target's Def, where Skill_110 takes it from the owner's.
 */
#include "abilities/Skill_113.h"

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_113::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, t->Attr.GetAttr(AttrConst::Def));
  return true;
}

}  // namespace pelto
