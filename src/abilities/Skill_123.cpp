#include "abilities/Skill_123.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "actions/NoneAction.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_123::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  if (t->SkillList.empty()) return false;
  NoneAction::Create();
  return true;
}

}  // namespace pelto
