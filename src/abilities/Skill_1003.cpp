/*
 * Lowers the owner's own MaxAct by P0, with no floor applied here.
 */
#include "abilities/Skill_1003.h"

#include "units/MonsterData.h"

namespace pelto {

bool Skill_1003::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  o->SetMaxAct(o->MaxAct() - Var(0));
  return true;
}

}  // namespace pelto
