/*
 * Strengthens a hit by the health the role has lost, whoever owns the skill.
 */
#include "abilities/Skill_185.h"

#include "abilities/AbilityLinks.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_185::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  auto role = AbilityLinks::Role();
  int lost = role ? role->Attr.GetAttr(AttrConst::HpMax) - role->Attr.GetAttr(AttrConst::Hp) : 0;
  // Only full steps count: 27 lost with 5, 10, 3 gives 5 + 2 * 3 = 11.
  SkillActs::Phys(o, t, Var(0) + (Var(1) == 0 ? 0 : lost / Var(1) * Var(2)));
  return true;
}

}  // namespace pelto
