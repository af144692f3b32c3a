/*
 * Picks one of two damage amounts from the monster's health before the hit; the amounts are not
 * added together.
 */
#include "abilities/Skill_186.h"

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_186::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  SkillActs::Phys(o, t, t->Attr.GetAttr(AttrConst::Hp) <= Var(1) ? Var(2) : Var(0));
  return true;
}

}  // namespace pelto
