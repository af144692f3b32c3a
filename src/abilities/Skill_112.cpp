#include "abilities/Skill_112.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_112::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  SkillActs::TrueBare(o, o, Var(0));
  SkillActs::Phys(o, t, Var(1));
  return true;
}

}  // namespace pelto
