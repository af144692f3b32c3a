/*
 * Turns the role's missing health into an attack buff on the owner.
 */
#include "abilities/Skill_173.h"

#include "abilities/AbilityLinks.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_173::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto role = AbilityLinks::Role();
  if (!role) return false;
  int hpmax = role->Attr.GetAttr(AttrConst::HpMax);
  // Multiplying before dividing keeps the percentage: 50 of 80 gives 30 * 100 / 80 = 37.
  int lost = hpmax > 0 ? (hpmax - role->Attr.GetAttr(AttrConst::Hp)) * 100 / hpmax : 0;
  // Only full steps count: 37 with steps of 10 and 2 attack gives 6.
  int x = Var(0) == 0 ? 0 : (lost / Var(0)) * Var(1);
  if (x == 0) return false;
  SkillActs::AddBuff(o, 5, 1, {AttrConst::Atk, x});
  return true;
}

}  // namespace pelto
