/*
 * Spends soul by adding the negated P0, and reports false when there is no run.
 */
#include "abilities/Skill_1004.h"

#include "abilities/AbilityLinks.h"
#include "units/RoleUtils.h"

namespace pelto {

bool Skill_1004::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  if (!AbilityLinks::Run()) return false;
  RoleUtils::AddSoul(-Var(0));
  return true;
}

}  // namespace pelto
