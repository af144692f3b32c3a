#include "abilities/Skill_109.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_109::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::AddBuff(t, 4, Var(0), {});
  return true;
}

}  // namespace pelto
