/*
 * Strikes one monster for a base amount plus a bonus chosen by its configured level.
 */
#include "abilities/Skill_176.h"

#include "config/MonsterTemp.h"
#include "units/MonsterData.h"
#include "units/UnitConst.h"

namespace pelto {

bool Skill_176::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  const MonsterTemp* mt = t->Temp();
  // Without a config row the level falls back to 0.
  int level = mt ? mt->level : 0;
  SkillActs::Phys(o, t, Var(0) + (level == UnitConst::Mon_Hard ? Var(1) : 0) + (level == UnitConst::Mon_Boss ? Var(2) : 0));
  return true;
}

}  // namespace pelto
