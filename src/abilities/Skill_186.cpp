#include "abilities/Skill_186.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_186::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  SkillActs::Phys(o, t, t->Attr.GetAttr(AttrConst::Hp) <= Var(1) ? Var(2) : Var(0));
  return true;
}

}  // namespace pelto
