#include "abilities/Skill_167.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_167::OnDue(const SkillActs::Unit& o) {
  SkillActs::Soul(Var(1));
}

}  // namespace pelto
