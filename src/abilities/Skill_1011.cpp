/*
 * Adds P0 straight to the current act counter and leaves MaxAct as it is.
 */
#include "abilities/Skill_1011.h"

#include "units/MonsterData.h"

namespace pelto {

bool Skill_1011::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  o->SetCurAct(o->CurAct() + Var(0));
  return true;
}

}  // namespace pelto
