/*
 * Hits the target and leaves the reward to the hit's callback, where the result of the damage can
 * be checked.
 */
#include "abilities/Skill_137.h"

#include "abilities/AbilityLinks.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_137::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  // Read into locals so that the callback captures plain ints and needs no pointer to the skill.
  int key = Var(1), amount = Var(2);
  SkillActs::Phys(o, t, Var(0), [key, amount](const SkillActs::Unit& hit) {
    // The role gains only if the struck unit is a monster and is dead by now.
    if (SkillActs::AsMon(hit) && hit->Attr.IsDead) SkillActs::Attr(AbilityLinks::Role(), key, amount);
  });
  return true;
}

}  // namespace pelto
