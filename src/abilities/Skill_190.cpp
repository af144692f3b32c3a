/*
 * Deals a flat hit to all shown monsters.
 */
#include "abilities/Skill_190.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_190::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  // The explicit false sets this apart from Skill_178, which leaves that argument at its default.
  SkillActs::AllPhys(o, SkillUtils::GetShowMonsters(), Var(0), false);
  return true;
}

}  // namespace pelto
