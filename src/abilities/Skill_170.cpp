/*
 * Gives soul when the payload's number has the wanted remainder.
 */
#include "abilities/Skill_170.h"

namespace pelto {

bool Skill_170::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  const int* n = SkillActs::Number(obj);
  // C++ remainders keep the sign of n: -3 % 2 is -1, not 1.
  if (!n || Var(0) == 0 || *n % Var(0) != Var(1)) return false;
  SkillActs::Soul(Var(2));
  return true;
}

}  // namespace pelto
