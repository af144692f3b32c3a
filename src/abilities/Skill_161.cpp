/*
 * When the count falls due, strikes Var(2) randomly picked revealed monsters for Var(3); the first
 * two values serve the counting.
 */
#include "abilities/Skill_161.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

void Skill_161::OnDue(const SkillActs::Unit& o) {
  SkillActs::AllPhys(o, SkillUtils::RandomPick(SkillUtils::GetShowMonsters(), Var(2)), Var(3));
}

}  // namespace pelto
