/*
 * Writes attack straight to the owner's attributes, where Skill_180 goes through an action
 * instead.
 */
#include "abilities/Skill_503.h"

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_503::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  o->Attr.ChangeAttr(AttrConst::Atk, Var(0));
  return true;
}

}  // namespace pelto
