/*
 * Turns the grid number carried by the tick into a list of cells and strikes the monsters standing
 * on them.
 */
#include "abilities/Skill_119.h"

#include <algorithm>

#include "abilities/AbilityLinks.h"
#include "battle/MapConst.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_119::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  const int* grid = SkillActs::Number(obj);
  // A tick without a grid number fails here, before any damage is issued.
  if (!grid) return false;
  std::vector<int> cells = MapConst::GetFiveIndexs(*grid);
  SkillActs::MonList list;
  // Matching on PosIndex means the hits follow the order of the monster list, not the order of the
  // cells.
  for (const auto& m : AbilityLinks::Monsters())
    if (std::find(cells.begin(), cells.end(), m->PosIndex) != cells.end()) list.push_back(m);
  SkillActs::AllPhys(o, list, Var(0));
  return true;
}

}  // namespace pelto
