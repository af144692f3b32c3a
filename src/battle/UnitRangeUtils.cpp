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

std::vector<int> UnitRangeUtils::GetFourGrids(int index) {
  std::vector<int> list;
  if (!MapConst::InGrid(index)) return list;
  Vector2Int v = MapConst::IndexToVec(index);
  for (int i = 0; i < 4; ++i) {
    int x = v.x + kFourX[i];
    int y = v.y + kFourY[i];
    if (x < 0 || x >= MapConst::MapW || y < 0 || y >= MapConst::MapH) continue;
    list.push_back(MapConst::XYToIndex(x, y));
  }
  return list;
}

const std::vector<int>& UnitRangeUtils::GetAllRange() {
  static const std::vector<int> all = [] {
    std::vector<int> v;
    for (int i = 0; i < MapConst::GridCount; ++i) v.push_back(i);
    return v;
  }();
  return all;
}

std::vector<int> UnitRangeUtils::GetMonRange() {
  std::vector<int> list;
  if (!BattleMgr::Exists()) return list;
  auto& bdata = BattleMgr::Inst().Bdata;
  if (!bdata) return list;
  for (auto& mon : bdata->MonList)
    if (mon->IsShow) list.push_back(mon->PosIndex);
  return list;
}

}  // namespace pelto
