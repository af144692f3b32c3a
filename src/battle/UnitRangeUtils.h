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
  // Cells of the shown monsters, in the battle's monster order.
  static std::vector<int> GetMonRange();
};

}  // namespace pelto
