/*
 * Passes -P0 as the change and P1 as the floor; false means MaxAct was already at or below P1.
 */
#include "abilities/Skill_1013.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_1013::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  return SkillUtils::ChangeMaxAct(o, -Var(0), Var(1));
}

}  // namespace pelto
