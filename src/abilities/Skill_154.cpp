/*
 * Grants soul Var(0); the owner, the ticker and the tick object are not used.
 */
#include "abilities/Skill_154.h"

namespace pelto {

bool Skill_154::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Soul(Var(0));
  return true;
}

}  // namespace pelto
