/*
 * Changes the counter at once; an owner that AsMon cannot turn into a monster is skipped.
 */
#include "abilities/Skill_1009.h"

#include "units/MonsterData.h"

namespace pelto {

void Skill_1009::OnDue(const SkillActs::Unit& o) {
  if (auto m = SkillActs::AsMon(o)) m->SetCurAct(m->CurAct() + Var(2));
}

}  // namespace pelto
