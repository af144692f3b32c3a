/*
 * Sends one magic hit at the target with Var(0) negated, so a value of 5 goes in as -5.
 */
#include "abilities/Skill_107.h"

#include "units/DmgConst.h"

namespace pelto {

bool Skill_107::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Hit(o, t, -Var(0), DmgConst::Type_magic, true);
  return true;
}

}  // namespace pelto
