/*
 * Hands the change to an action, with the sign kept.
 */
#include "abilities/Skill_181.h"

#include "actions/MonsterChangeMaxActAction.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_181::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  // The braces wrap the single target as a list.
  MonsterChangeMaxActAction::Create({t}, Var(0));
  return true;
}

}  // namespace pelto
