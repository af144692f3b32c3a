/*
 * Reads the parameters after the first as pairs of attribute and amount, and applies each pair to
 * each chosen monster.
 */
#include "abilities/Skill_1000.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitChangeAttrAction.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_1000::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  const auto& v = SkillVars();
  if (v.size() < 2) return true;
  auto list = Var(0) != 0 ? SkillUtils::GetShowMonsters() : AbilityLinks::Monsters();
  // Five parameters give pairs at 1-2 and 3-4; with four, the last has no partner and is skipped.
  for (const auto& m : list)
    for (size_t i = 1; i + 1 < v.size(); i += 2) UnitChangeAttrAction::Create(m, v[i], v[i + 1], true);
  return true;
}

}  // namespace pelto
