/*
 * Passes the role's own Def to Armour, so a Def of 6 asks for 6 more.
 */
#include "abilities/Skill_147.h"

#include "abilities/AbilityLinks.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_147::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto role = AbilityLinks::Role();
  // Without a role there is no Def to read, so the skill fails and grants nothing.
  if (!role) return false;
  SkillActs::Armour(role->Attr.GetAttr(AttrConst::Def));
  return true;
}

}  // namespace pelto
