#include "abilities/Skill_160.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_160::OnDue(const SkillActs::Unit& o) {
  SkillActs::Heal(o, o, Var(2));
}

}  // namespace pelto
