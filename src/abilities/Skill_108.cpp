/*
 * Strikes the target if there is damage to deal, then poisons it.
 */
#include "abilities/Skill_108.h"

#include "abilities/SkillUtils.h"

namespace pelto {

bool Skill_108::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  // A zero P0 skips the hit, so the skill can be set up to apply toxin alone.
  if (Var(0) != 0) SkillActs::Phys(o, t, Var(0));
  SkillUtils::AddToxinBuffToMon(t, Var(1), false);
  return true;
}

}  // namespace pelto
