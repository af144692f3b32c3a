#include "abilities/Skill_1013.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_1013::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  return SkillUtils::ChangeMaxAct(o, -Var(0), Var(1));
}

}  // namespace pelto
