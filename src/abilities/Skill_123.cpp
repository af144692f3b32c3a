/*
 * Creates a NoneAction only if the target's SkillList has entries; otherwise it returns false and
 * creates nothing.
 */
#include "abilities/Skill_123.h"

#include "actions/NoneAction.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_123::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  if (t->SkillList.empty()) return false;
  NoneAction::Create();
  return true;
}

}  // namespace pelto
