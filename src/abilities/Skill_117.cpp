/*
 * Issues the physical hit first, then a Type_Def hit that has the owner as both source and
 * receiver.
 */
#include "abilities/Skill_117.h"

#include "units/DmgConst.h"

namespace pelto {

bool Skill_117::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0));
  SkillActs::Hit(o, o, Var(1), DmgConst::Type_Def, true);
  return true;
}

}  // namespace pelto
