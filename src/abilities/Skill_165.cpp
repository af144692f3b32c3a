/*
 * Var(2) goes into the buff negated: P0 2, P1 1 and P2 3 give times 2 and parameters (1, -3).
 */
#include "abilities/Skill_165.h"

#include "abilities/AbilityLinks.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_165::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AddBuff(AbilityLinks::Role(), 5, Var(0), {Var(1), -Var(2)});
  return true;
}

}  // namespace pelto
