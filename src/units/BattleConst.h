#pragma once

namespace pelto {

// Difficulty levels of a run. They sit with the role's GameLevel, below the
// battle and the profile that read them.
struct BattleConst {
  static constexpr int Level_Normal = 0;
  static constexpr int Level_Hard = 1;
  static constexpr int Level_Max = 2;
};

}  // namespace pelto
