/*
 * Queues a gold change of P0; owner, ticker and payload are not used.
 */
#include "abilities/Skill_105.h"

namespace pelto {

bool Skill_105::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Gold(Var(0));
  return true;
}

}  // namespace pelto
