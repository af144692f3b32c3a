/*
 * Answers which cells adjoin a cell and which hold shown monsters. The neighbour and whole-grid
 * lists are built on first use and then shared by reference, while monster positions are read
 * afresh from the current layer.
 */
#include "battle/UnitRangeUtils.h"

#include "battle/BattleData.h"
#include "battle/BattleUtil.h"
#include "battle/MapConst.h"
#include "units/MonsterData.h"

namespace pelto {

const std::vector<int>& UnitRangeUtils::GetFourGrids(int index) {
  // Made once from the table, for callers that want a list.
  static const std::vector<std::vector<int>> four = [] {
    std::vector<std::vector<int>> cells(MapConst::GridCount + 1);
    for (size_t i = 0; i < cells.size(); ++i) cells[i].assign(unit_range::kFour[i].begin(), unit_range::kFour[i].end());
    return cells;
  }();
  // An index off the grid maps to the extra last list, which is empty, so the returned reference
  // is valid for any input.
  return four[MapConst::InGrid(index) ? index : MapConst::GridCount];
}

const std::vector<int>& UnitRangeUtils::GetAllRange() {
  static const std::vector<int> all = [] {
    std::vector<int> v;
    for (int i = 0; i < MapConst::GridCount; ++i) v.push_back(i);
    return v;
  }();
  return all;
}

void UnitRangeUtils::GetMonRange(std::vector<int>& list) {
  const BattleData* bdata = BattleUtil::Layer();
  if (!bdata) return;
  for (auto& mon : bdata->MonList)
    if (mon->IsShow) list.push_back(mon->PosIndex);
}

UnitRangeUtils::MonCell UnitRangeUtils::ShownMonsterAt(int cell) {
  MonCell at;
  const BattleData* bdata = BattleUtil::Layer();
  if (!bdata) return at;
  for (auto& mon : bdata->MonList) {
    if (!mon->IsShow) continue;
    // With shown monsters on 3 and 7, cell 7 gives any and on, cell 5 gives any alone.
    at.any = true;
    if (mon->PosIndex == cell) at.on = true;
  }
  return at;
}

}  // namespace pelto
