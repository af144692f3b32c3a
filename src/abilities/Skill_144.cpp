#include "abilities/Skill_144.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_144::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Armour(Var(0));
  SkillActs::Draw(Var(1));
  return true;
}

}  // namespace pelto
