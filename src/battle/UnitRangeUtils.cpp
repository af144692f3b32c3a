#include "battle/UnitRangeUtils.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/MapConst.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {
// Up, right, down, left.
constexpr int kFourX[] = {0, 1, 0, -1};
constexpr int kFourY[] = {-1, 0, 1, 0};
}  // namespace

const std::vector<int>& UnitRangeUtils::GetFourGrids(int index) {
  // Made once: asked for every shown monster on every lock update.
  static const std::vector<std::vector<int>> four = [] {
    std::vector<std::vector<int>> cells(MapConst::GridCount);
    for (int index = 0; index < MapConst::GridCount; ++index) {
      Vector2Int v = MapConst::IndexToVec(index);
      for (int i = 0; i < 4; ++i) {
        int x = v.x + kFourX[i];
        int y = v.y + kFourY[i];
        if (x < 0 || x >= MapConst::MapW || y < 0 || y >= MapConst::MapH) continue;
        cells[index].push_back(MapConst::XYToIndex(x, y));
      }
    }
    return cells;
  }();
  static const std::vector<int> none;
  return MapConst::InGrid(index) ? four[index] : none;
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
  if (!BattleMgr::Exists()) return;
  auto& bdata = BattleMgr::Inst().Bdata;
  if (!bdata) return;
  list.reserve(list.size() + bdata->MonList.size());
  for (auto& mon : bdata->MonList)
    if (mon->IsShow) list.push_back(mon->PosIndex);
}

}  // namespace pelto
