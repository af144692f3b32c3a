/*
 * Discards the other cards before the hit; unlike in Skill_135, their number does not change the
 * damage.
 */
#include "abilities/Skill_142.h"

#include "abilities/SkillConst.h"
#include "items/RoleExUtils.h"

namespace pelto {

bool Skill_142::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  RoleExUtils::RemoveHandCardByNotType(SkillConst::CardType_Atk);
  SkillActs::Phys(o, t, Var(0));
  return true;
}

}  // namespace pelto
