/*
 * Turns the number of revealed monsters into a heal for the role.
 */
#include "abilities/Skill_118.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_118::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  // Integer division counts full groups only: P0 2, P1 3 and 5 monsters give 3 * (5 / 2) = 6. A P0
  // of 0 gives 0 instead of dividing by zero.
  int n = Var(0) == 0 ? 0 : Var(1) * (static_cast<int>(SkillUtils::GetShowMonsters().size()) / Var(0));
  SkillActs::Heal(o, AbilityLinks::Role(), n);
  return true;
}

}  // namespace pelto
