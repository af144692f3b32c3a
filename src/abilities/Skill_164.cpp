/*
 * When the card count falls due, makes the same counter change as Skill_152, with Var(2) as the
 * amount.
 */
#include "abilities/Skill_164.h"

#include "abilities/SkillUtils.h"

namespace pelto {

void Skill_164::OnDue(const SkillActs::Unit& o) {
  SkillUtils::ChangeAllMonActNum(Var(2));
}

}  // namespace pelto
