/*
 * Heals the monster after its attack.
 */
#include "abilities/Skill_9995.h"

#include <algorithm>

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

void Skill_9995::After(const SkillActs::Mon& owner) {
  // Integer division can reach 0: 7 attack at 10 percent does, and becomes 1.
  SkillActs::Heal(owner, owner, std::max(1, owner->Attr.GetAttr(AttrConst::Atk) * Var(0) / 100));
}

}  // namespace pelto
