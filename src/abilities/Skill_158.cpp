/*
 * Brings the owner back by clearing its death flag and healing it by a share of the role's HpMax,
 * then marks the treasure behind it, if there is one.
 */
#include "abilities/Skill_158.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillConst.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_158::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto role = AbilityLinks::Role();
  // Cleared ahead of the heal, so that Heal is given a unit that counts as living.
  o->Attr.IsDead = false;
  int hpmax = role ? role->Attr.GetAttr(AttrConst::HpMax) : 0;
  // Multiplying first keeps the fraction: 75 * 30 / 100 is 22, while 30 / 100 alone would be 0.
  // Without a role the heal is 0.
  SkillActs::Heal(o, o, hpmax * Var(0) / 100);
  // SourceId is looked up as a treasure id only when the source is a treasure. The treasure is
  // flagged for removal here, not taken out of a list.
  if (Source == SkillConst::Group_Treasure)
    if (auto treasure = RoleExUtils::GetTreasureById(SourceId)) treasure->IsRemove = true;
  return true;
}

}  // namespace pelto
