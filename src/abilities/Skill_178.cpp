/*
 * Hits all shown monsters for an amount that grows with their number.
 */
#include "abilities/Skill_178.h"

#include "abilities/SkillUtils.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_178::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto shown = SkillUtils::GetShowMonsters();
  // Division comes first, so only full groups count: 5 shown with 6, 2, 3 gives 12.
  int n = Var(0) + (Var(1) == 0 ? 0 : static_cast<int>(shown.size()) / Var(1) * Var(2));
  SkillActs::AllPhys(o, shown, n);
  return true;
}

}  // namespace pelto
