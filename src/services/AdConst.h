#pragma once

namespace pelto {

// The rewards a rewarded video ad may grant.
struct AdConst {
  static constexpr int StartBuff = 1;
  static constexpr int RefreshLayerCards = 2;
  static constexpr int Reborn = 3;
  static constexpr int RefreshKillSkill = 4;
  static constexpr int Ele_MoneyGet = 5;
};

}  // namespace pelto
