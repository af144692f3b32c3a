#pragma once

namespace pelto {

// The gate for taps on grid cells: only during a living role's turn with
// nothing playing on the timeline.
class BattleClicker {
 public:
  static bool CanClick();
  static void ClickGrid(int index);
};

}  // namespace pelto
