#include "abilities/Skill_122.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "actions/NoneAction.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_122::TickResult(const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  NoneAction::Create();
  return true;
}

}  // namespace pelto
