/*
 * Empties the hand, then scales one bare physical hit by the number of cards discarded.
 */
#include "abilities/Skill_135.h"

#include "items/RoleExUtils.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_135::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  // The discard has to come first because its count feeds the damage: P0 2, attack 3 and 4 cards
  // give (2 + 3) * 5 = 25. An empty hand leaves a factor of 1.
  int c = RoleExUtils::RemoveHandCardByType(-1);
  SkillActs::PhysBare(o, t, (Var(0) + o->Attr.GetAttr(AttrConst::Atk)) * (c + 1));
  return true;
}

}  // namespace pelto
