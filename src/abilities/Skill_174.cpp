/*
 * Spreads toxin by one helper call per shown monster, and reports true even when none is shown.
 */
#include "abilities/Skill_174.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_174::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  for (const auto& m : SkillUtils::GetShowMonsters()) SkillUtils::AddToxinBuffToMon(m, Var(0), true);
  return true;
}

}  // namespace pelto
