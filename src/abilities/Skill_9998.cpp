/*
 * Multiplies only the damage that exceeds the role's armour.
 */
#include "abilities/Skill_9998.h"

#include <cstdlib>

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/Damage.h"
#include "units/MonsterData.h"

namespace pelto {

void Skill_9998::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  int a = std::abs(dmg.Num);
  int b = role->Attr.GetAttr(AttrConst::Def);
  // For -12, armour 5 and factor 3, 7 * 2 more is subtracted, giving -26.
  if (a > b) dmg.Num -= (a - b) * (Var(0) - 1);
}

}  // namespace pelto
