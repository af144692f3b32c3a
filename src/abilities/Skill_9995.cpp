#include "abilities/Skill_9995.h"

#include <algorithm>

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_9995::After(const SkillActs::Mon& owner) {
  SkillActs::Heal(owner, owner, std::max(1, owner->Attr.GetAttr(AttrConst::Atk) * Var(0) / 100));
}

}  // namespace pelto
