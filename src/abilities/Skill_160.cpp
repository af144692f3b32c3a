/*
 * When the count falls due, heals the owner by Var(2), with itself as the healer.
 */
#include "abilities/Skill_160.h"

namespace pelto {

void Skill_160::OnDue(const SkillActs::Unit& o) {
  SkillActs::Heal(o, o, Var(2));
}

}  // namespace pelto
