/*
 * Adds the monster's armour to its attack before the hit: -5 with 3 armour becomes -8.
 */
#include "abilities/Skill_9997.h"

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/Damage.h"
#include "units/MonsterData.h"

namespace pelto {

void Skill_9997::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  dmg.Num -= owner->Attr.GetAttr(AttrConst::Def);
}

}  // namespace pelto
