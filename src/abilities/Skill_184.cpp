/*
 * Rolls the damage anew on each call, so repeated uses can differ.
 */
#include "abilities/Skill_184.h"

#include "app/RandomUtil.h"

namespace pelto {

bool Skill_184::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, RandomUtil::RandomMax(Var(0), Var(1)));
  return true;
}

}  // namespace pelto
