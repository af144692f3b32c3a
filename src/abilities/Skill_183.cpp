/*
 * Converts the target's toxin into one hit and uses it up.
 */
#include "abilities/Skill_183.h"

#include "abilities/BuffConst.h"
#include "abilities/BuffData.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_183::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  auto toxin = t->GetBuffById(BuffConst::Toxin);
  if (!toxin) return false;
  SkillActs::Phys(o, t, toxin->Times() * Var(0));
  // Removes the whole buff, so a second use finds none and returns false.
  t->RemoveBuff(toxin);
  return true;
}

}  // namespace pelto
