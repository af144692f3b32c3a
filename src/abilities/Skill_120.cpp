#include "abilities/Skill_120.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_120::TickResult(const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  return true;
}

}  // namespace pelto
