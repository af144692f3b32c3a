#include "abilities/Skill_102.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_102::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AddBuff(o, 3, Var(0), {Var(1), Var(2)});
  return true;
}

}  // namespace pelto
