/*
 * Grants the armour, then draws; neither step uses the owner, the ticker or the tick object.
 */
#include "abilities/Skill_144.h"

namespace pelto {

bool Skill_144::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Armour(Var(0));
  SkillActs::Draw(Var(1));
  return true;
}

}  // namespace pelto
