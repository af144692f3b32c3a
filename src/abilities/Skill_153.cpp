#include "abilities/Skill_153.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_153::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  t->SetCurAct(t->CurAct() - Var(0));
  return true;
}

}  // namespace pelto
