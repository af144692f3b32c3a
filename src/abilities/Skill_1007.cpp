/*
 * Sets IsShow directly and leaves IsRemove alone, so the revival can repeat. Three monsters with
 * P0 = 4 heal 4 * 2 = 8.
 */
#include "abilities/Skill_1007.h"

#include "abilities/AbilityLinks.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_1007::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto monsters = AbilityLinks::Monsters();
  for (const auto& m : monsters) m->IsShow = true;
  int n = static_cast<int>(monsters.size());
  o->Attr.IsDead = false;
  SkillActs::Heal(o, o, Var(0) * (n - 1));
  return true;
}

}  // namespace pelto
