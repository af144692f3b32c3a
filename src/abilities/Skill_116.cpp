/*
 * Var(0) is the number of monsters to pick and Var(1) the damage; only revealed monsters are
 * offered to the random pick.
 */
#include "abilities/Skill_116.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_116::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AllPhys(o, SkillUtils::RandomPick(SkillUtils::GetShowMonsters(), Var(0)), Var(1));
  return true;
}

}  // namespace pelto
