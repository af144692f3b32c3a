#include "abilities/Skill_9998.h"

#include <cstdlib>

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_9998::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  int a = std::abs(dmg.Num);
  int b = role->Attr.GetAttr(AttrConst::Def);
  if (a > b) dmg.Num -= (a - b) * (Var(0) - 1);
}

}  // namespace pelto
