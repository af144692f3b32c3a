#include "abilities/Skill_179.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_179::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  SkillActs::Phys(o, t, t->CurAct());
  return true;
}

}  // namespace pelto
