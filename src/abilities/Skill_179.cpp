/*
 * Reads the monster's current act counter as the damage, without changing the counter.
 */
#include "abilities/Skill_179.h"

#include "units/MonsterData.h"

namespace pelto {

bool Skill_179::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  SkillActs::Phys(o, t, t->CurAct());
  return true;
}

}  // namespace pelto
