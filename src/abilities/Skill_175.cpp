/*
 * Adds to the shop rate held in the run data, so the effect outlasts this call and repeated acts
 * accumulate.
 */
#include "abilities/Skill_175.h"

#include "abilities/AbilityLinks.h"
#include "items/RoleExData.h"

namespace pelto {

bool Skill_175::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  run->ShopRateAdd += Var(0);
  return true;
}

}  // namespace pelto
