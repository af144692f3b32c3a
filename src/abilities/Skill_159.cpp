#include "abilities/Skill_159.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_159::OnDue(const SkillActs::Unit& o) {
  SkillActs::Attr(o, Var(1), Var(2));
}

}  // namespace pelto
