#include "abilities/Skill_164.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_164::OnDue(const SkillActs::Unit& o) {
  SkillUtils::ChangeAllMonActNum(Var(2));
}

}  // namespace pelto
