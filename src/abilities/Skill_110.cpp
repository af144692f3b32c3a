/*
 * Uses the owner's Def, read when the skill runs, as the physical amount; the target's Def is not
 * read here.
 */
#include "abilities/Skill_110.h"

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_110::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, o->Attr.GetAttr(AttrConst::Def));
  return true;
}

}  // namespace pelto
