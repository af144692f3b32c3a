/*
 * Gives buff 3 to every revealed monster, with Var(0) as its times and Var(1) and Var(2) as its
 * parameters.
 */
#include "abilities/Skill_125.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_125::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  for (const auto& m : SkillUtils::GetShowMonsters()) SkillActs::AddBuff(m, 3, Var(0), {Var(1), Var(2)});
  return true;
}

}  // namespace pelto
