/*
 * Reveals hidden monsters through OpenGrid, then clears the owner's dead flag before healing it.
 * IsRemove marks the skill as spent.
 */
#include "abilities/Skill_1006.h"

#include "abilities/AbilityLinks.h"
#include "battle/BattleData.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_1006::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return false;
  for (const auto& m : AbilityLinks::Monsters())
    if (!m->IsShow) bdata->OpenGrid(m->PosIndex);
  // Four monsters with P0 = 10 and P1 = 5 heal 10 + 5 * 3 = 25.
  int n = static_cast<int>(AbilityLinks::Monsters().size());
  o->Attr.IsDead = false;
  SkillActs::Heal(o, o, Var(0) + Var(1) * (n - 1));
  IsRemove = true;
  return true;
}

}  // namespace pelto
