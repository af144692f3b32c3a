#include "abilities/Skill_184.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "app/RandomUtil.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_184::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::Phys(o, t, RandomUtil::RandomMax(Var(0), Var(1)));
  return true;
}

}  // namespace pelto
