/*
 * Scales a single hit by how many monsters are shown.
 */
#include "abilities/Skill_177.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_177::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  // With 4 and 2, three shown monsters give 10.
  SkillActs::Phys(o, t, Var(0) + Var(1) * static_cast<int>(SkillUtils::GetShowMonsters().size()));
  return true;
}

}  // namespace pelto
