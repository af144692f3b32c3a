/*
 * Strikes the target and draws cards if a monster dies of it.
 */
#include "abilities/Skill_189.h"

#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_189::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  // Copied so that the callback needs nothing from the skill.
  int n = Var(1);
  SkillActs::Phys(o, t, Var(0), [n](const SkillActs::Unit& hit) {
    if (SkillActs::AsMon(hit) && hit->Attr.IsDead) SkillActs::Draw(n);
  });
  return true;
}

}  // namespace pelto
