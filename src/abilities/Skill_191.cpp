/*
 * Changes two soul settings on the run.
 */
#include "abilities/Skill_191.h"

#include "abilities/AbilityLinks.h"
#include "items/RoleExData.h"

namespace pelto {

bool Skill_191::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  // The maximum builds on its present value, while UseCardSoul below is overwritten by each act.
  run->SetSoulMax(run->SoulMax() + Var(0));
  run->UseCardSoul = Var(1);
  return true;
}

}  // namespace pelto
