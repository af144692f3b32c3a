/*
 * The owner pays first: its bare true damage is issued before the soul is granted.
 */
#include "abilities/Skill_155.h"

namespace pelto {

bool Skill_155::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::TrueBare(o, o, Var(0));
  SkillActs::Soul(Var(1));
  return true;
}

}  // namespace pelto
