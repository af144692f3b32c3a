/*
 * Goes through SkillActs::Attr, which picks the action by the kind of unit, so the owner may be
 * the role or a monster.
 */
#include "abilities/Skill_103.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_103::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Attr(o, Var(0), Var(1));
  return true;
}

}  // namespace pelto
