#pragma once
#include <vector>

#include "battle/Vector2.h"
#include "units/Vector2Int.h"

namespace pelto {

// The 4 x 4 battle grid: index = x + 4 * y, y growing downwards; -1 is the
// role, which is not on the grid.
class MapConst {
 public:
  static constexpr int MapW = 4;
  static constexpr int MapH = 4;
  static constexpr int GridCount = MapW * MapH;
  static constexpr int GridWidth = 230;

  static bool InGrid(int index) { return index >= 0 && index < GridCount; }
  static Vector2Int IndexToVec(int index);
  static int XYToIndex(int x, int y) { return x + MapW * y; }
  // The centre of a cell in the grid component.
  static Vector2 PosToMapPos(int x, int y);
  static Vector2 IndexToMapPos(int index);
  // [index, left, right, up, down], neighbours only where they exist.
  static std::vector<int> GetFiveIndexs(int index);
};

}  // namespace pelto
