#include "abilities/Skill_181.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "actions/MonsterChangeMaxActAction.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_181::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  MonsterChangeMaxActAction::Create({t}, Var(0));
  return true;
}

}  // namespace pelto
