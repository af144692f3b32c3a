#include "abilities/Skill_1010.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitChangeAttrAction.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_1010::OnDue(const SkillActs::Unit& o) {
  UnitChangeAttrAction::Create(o, Var(2), Var(3), true);
}

}  // namespace pelto
