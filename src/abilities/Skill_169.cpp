/*
 * Buffs its owner when the payload's number falls in one remainder class.
 */
#include "abilities/Skill_169.h"

namespace pelto {

bool Skill_169::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  const int* n = SkillActs::Number(obj);
  // Testing for zero first keeps the modulo defined. With 3 and 1, 7 passes and 6 does not.
  if (!n || Var(0) == 0 || *n % Var(0) != Var(1)) return false;
  SkillActs::AddBuff(o, 5, Var(2), {Var(3), Var(4)});
  return true;
}

}  // namespace pelto
