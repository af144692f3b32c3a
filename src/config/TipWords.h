#pragma once

namespace pelto {

// Words of the notices that say why a tap, a drop or a button was refused,
// and of the end-of-round explanation.
struct TipWords {
  static constexpr int LockedCell = 4001;
  static constexpr int UsedElement = 4002;
  static constexpr int WrongCell = 4004;
  static constexpr int ClosedCell = 4005;
  static constexpr int NotYourTurn = 4006;
  static constexpr int SoulNotFull = 4007;  // "$0" soul of "$1"
  static constexpr int KillActive = 4008;
  static constexpr int SoulFull = 4009;
  static constexpr int EndRoundName = 4010;
  static constexpr int EndRoundDesc = 4011;   // "$" the hit points a round end takes
  static constexpr int AdNotReady = 4020;     // an ad button pressed with no video loaded
  static constexpr int AdClosedEarly = 4021;  // a video closed before its reward
};

}  // namespace pelto
