#include "abilities/Skill_172.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "items/RoleExData.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_172::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  ++run->IsMustRemoveCard;
  return true;
}

}  // namespace pelto
