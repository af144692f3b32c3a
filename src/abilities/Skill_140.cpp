/*
 * Attack cards are counted when the skill runs: P0 4, P1 2 and 3 such cards give 10.
 */
#include "abilities/Skill_140.h"

#include "abilities/SkillConst.h"

namespace pelto {

bool Skill_140::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, Var(0) + Var(1) * SkillActs::HandCount(SkillConst::CardType_Atk));
  return true;
}

}  // namespace pelto
