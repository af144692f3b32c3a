/*
 * Draws Var(0) cards; nothing in the tick changes that number.
 */
#include "abilities/Skill_156.h"

namespace pelto {

bool Skill_156::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Draw(Var(0));
  return true;
}

}  // namespace pelto
