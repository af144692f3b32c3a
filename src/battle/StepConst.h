#pragma once

namespace pelto {

// Indices of the seven battle steps.
struct StepConst {
  static constexpr int BattleStart = 0;
  static constexpr int RoundStart = 1;
  static constexpr int GetHandCard = 2;
  static constexpr int RoleAct = 3;
  static constexpr int MonAct = 4;
  static constexpr int RoundEnd = 5;
  static constexpr int BattleEnd = 6;
  static constexpr int Count = 7;
};

}  // namespace pelto
