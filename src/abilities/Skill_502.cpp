/*
 * Shortens the monster owner's MaxAct.
 */
#include "abilities/Skill_502.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_502::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  // Works from the present value, so repeated acts add up; a negative parameter would lengthen it.
  o->SetMaxAct(o->MaxAct() - Var(0));
  return true;
}

}  // namespace pelto
