#pragma once

namespace pelto {

// The two currencies, as the run statistics count them.
struct MoneyConst {
  static constexpr int Gold = 0;   // the run's gold
  static constexpr int Money = 1;  // the profile's persistent money
};

}  // namespace pelto
