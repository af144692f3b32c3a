/*
 * Raises a counter on the run data.
 */
#include "abilities/Skill_172.h"

#include "abilities/AbilityLinks.h"
#include "items/RoleExData.h"

namespace pelto {

bool Skill_172::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  // Incremented rather than set, so repeated acts add up.
  ++run->IsMustRemoveCard;
  return true;
}

}  // namespace pelto
