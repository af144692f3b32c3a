#include "abilities/Skill_163.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_163::OnDue(const SkillActs::Unit& o) {
  SkillActs::Soul(Var(2));
}

}  // namespace pelto
