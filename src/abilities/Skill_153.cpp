/*
 * Lowers the counter of one monster: at 5 with P0 2 it is set to 3.
 */
#include "abilities/Skill_153.h"

#include "units/MonsterData.h"

namespace pelto {

bool Skill_153::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  t->SetCurAct(t->CurAct() - Var(0));
  return true;
}

}  // namespace pelto
