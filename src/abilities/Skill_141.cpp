/*
 * Heals the role from the hit's callback, and only if the struck unit is a monster that is now
 * dead.
 */
#include "abilities/Skill_141.h"

#include "abilities/AbilityLinks.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_141::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  int heal = Var(1);
  // The owner is captured as a copy, because the reference parameter may be gone by the time the
  // callback runs.
  SkillActs::Phys(o, t, Var(0), [heal, o](const SkillActs::Unit& hit) {
    if (SkillActs::AsMon(hit) && hit->Attr.IsDead) SkillActs::Heal(o, AbilityLinks::Role(), heal);
  });
  return true;
}

}  // namespace pelto
