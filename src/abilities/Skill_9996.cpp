/*
 * Deepens the attack by the act counter.
 */
#include "abilities/Skill_9996.h"

#include "units/Damage.h"
#include "units/MonsterData.h"

namespace pelto {

void Skill_9996::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  // Num is negative for damage, so subtracting deepens it.
  dmg.Num -= owner->CurAct() * Var(0) / 100;
}

}  // namespace pelto
