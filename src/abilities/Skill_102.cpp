/*
 * Takes the buff's variables from P1 and P2; parameters the row lacks read as 0.
 */
#include "abilities/Skill_102.h"

namespace pelto {

bool Skill_102::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AddBuff(o, 3, Var(0), {Var(1), Var(2)});
  return true;
}

}  // namespace pelto
