#pragma once
#include <vector>

namespace pelto {

// Neighbourhoods on the grid used by the rules and the range display.
class UnitRangeUtils {
 public:
  // In-grid neighbours in the order up, right, down, left; one shared list
  // per cell (none off the grid).
  static const std::vector<int>& GetFourGrids(int index);
  // Cells 0-15 ascending; one shared list.
  static const std::vector<int>& GetAllRange();
  // Appends the cells of the shown monsters, in the battle's monster order
  // (into the caller's list: a held card keeps its range's storage).
  static void GetMonRange(std::vector<int>& list);
};

}  // namespace pelto
