#pragma once
#include <array>
#include <vector>

#include "battle/MapConst.h"

namespace pelto {

// A cell's in-grid neighbours in the order up, right, down, left.
struct FourCells {
  int count = 0;
  int cells[4] = {};
  const int* begin() const { return cells; }
  const int* end() const { return cells + count; }
};

namespace unit_range {
// One entry per cell and an empty one last, for any cell off the grid.
inline constexpr std::array<FourCells, MapConst::GridCount + 1> kFour = [] {
  constexpr int dx[] = {0, 1, 0, -1};  // up, right, down, left
  constexpr int dy[] = {-1, 0, 1, 0};
  std::array<FourCells, MapConst::GridCount + 1> four{};
  for (int index = 0; index < MapConst::GridCount; ++index) {
    for (int i = 0; i < 4; ++i) {
      int x = index % MapConst::MapW + dx[i];
      int y = index / MapConst::MapW + dy[i];
      if (x < 0 || x >= MapConst::MapW || y < 0 || y >= MapConst::MapH) continue;
      four[index].cells[four[index].count++] = x + MapConst::MapW * y;
    }
  }
  return four;
}();
}  // namespace unit_range

// Neighbourhoods on the grid used by the rules and the range display.
class UnitRangeUtils {
 public:
  // A cell's neighbours from a fixed table (none off the grid): the lock
  // update reads them for every shown monster, with no call and no list.
  static const FourCells& FourOf(int index) {
    return unit_range::kFour[MapConst::InGrid(index) ? index : MapConst::GridCount];
  }
  // The same as a list; one shared list per cell (none off the grid).
  static const std::vector<int>& GetFourGrids(int index);
  // Cells 0-15 ascending; one shared list.
  static const std::vector<int>& GetAllRange();
  // Appends the cells of the shown monsters, in the battle's monster order
  // (into the caller's list: a held card keeps its range's storage).
  static void GetMonRange(std::vector<int>& list);
  // GetMonRange's answers for one cell, with no list made: whether it would
  // hold any cell, and whether it would hold this one.
  struct MonCell {
    bool any = false;
    bool on = false;
  };
  static MonCell ShownMonsterAt(int cell);
};

}  // namespace pelto
