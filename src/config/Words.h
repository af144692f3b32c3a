#pragma once

namespace pelto {

// Words of the role unlock, the difficulty lines, the default player name
// and the few texts the screens compose.
struct Words {
  static constexpr int RolePrice = 5001;     // "$0" the price, "$1" the money held
  static constexpr int BuyRole = 5002;       // buy button title, "$" the price
  static constexpr int HowToUnlock = 5003;   // how a locked role is unlocked
  static constexpr int RoleBought = 5004;    // "$" the role's name
  static constexpr int MoneyShort = 5005;    // "$" the money still missing
  static constexpr int LevelLine = 5006;     // + difficulty 0-2: what it changes
  static constexpr int DefaultName = 5009;   // a new player's name
  static constexpr int Miss = 5010;          // the floating text of an evaded blow
  static constexpr int RebirthsLeft = 5011;  // "$" the rebirths left after this one
  static constexpr int Sold = 5012;          // a shop's price button once bought
  static constexpr int RewardIn = 5013;      // the sponsored video's countdown, "$" seconds
  static constexpr int RewardEarned = 5014;  // the countdown once it ran out
};

}  // namespace pelto
