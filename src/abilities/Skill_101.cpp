/*
 * Queues a heal with the owner as both source and target.
 */
#include "abilities/Skill_101.h"

namespace pelto {

bool Skill_101::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Heal(o, o, Var(0));
  return true;
}

}  // namespace pelto
