/*
 * Hits the target, then the monsters with a lower PosIndex in the same column of a grid four cells
 * wide.
 */
#include "abilities/Skill_133.h"

#include "abilities/AbilityLinks.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_133::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::MonList list;
  // For a target at 9, cells 1 and 5 match, as all three leave remainder 1. The >= 0 test is
  // needed because -4 % 4 is 0 and would pass for the first column.
  for (const auto& m : AbilityLinks::Monsters())
    if (m->PosIndex >= 0 && m->PosIndex % 4 == t->PosIndex % 4 && m->PosIndex < t->PosIndex) list.push_back(m);
  SkillActs::AllPhys(o, list, Var(1));
  return true;
}

}  // namespace pelto
