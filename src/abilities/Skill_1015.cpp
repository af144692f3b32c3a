/*
 * Both values are read before either is written, or the second would use an overwritten one.
 * Attack 7, armour 2, P0 = 1 and P1 = 3 give attack 5 and armour 8.
 */
#include "abilities/Skill_1015.h"

#include "units/AttrConst.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_1015::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  int a = o->Attr.GetAttr(AttrConst::Atk);
  int b = o->Attr.GetAttr(AttrConst::Def);
  o->Attr.SetAttr(AttrConst::Atk, b + Var(1), false);
  o->Attr.SetAttr(AttrConst::Def, a + Var(0), false);
  o->Attr.dispatch();
  return true;
}

}  // namespace pelto
