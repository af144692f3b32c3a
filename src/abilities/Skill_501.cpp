/*
 * Writes hit points straight to the owner's attributes, without the heal helper that Skill_168
 * uses.
 */
#include "abilities/Skill_501.h"

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_501::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  o->Attr.ChangeAttr(AttrConst::Hp, Var(0));
  return true;
}

}  // namespace pelto
