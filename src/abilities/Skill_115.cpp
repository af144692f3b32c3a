/*
 * Collects the revealed monsters when the skill runs and gives them all the same physical amount;
 * hidden ones are left out.
 */
#include "abilities/Skill_115.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_115::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AllPhys(o, SkillUtils::GetShowMonsters(), Var(0));
  return true;
}

}  // namespace pelto
