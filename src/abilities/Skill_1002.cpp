/*
 * Writes MaxAct directly, without the floor that SkillUtils::ChangeMaxAct applies; a negative P0
 * raises it.
 */
#include "abilities/Skill_1002.h"

#include "abilities/AbilityLinks.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_1002::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  for (const auto& m : AbilityLinks::Monsters()) m->SetMaxAct(m->MaxAct() - Var(0));
  return true;
}

}  // namespace pelto
