#pragma once

namespace pelto {

// The ways the game changes the run's gold and soul and the profile's money.
// Defined in profile/RoleUtils.cpp, beside the run state and the profile
// they change, which sit above the units.
class RoleUtils {
 public:
  static void AddGold(int num, bool addex);
  static void AddMoney(int num);
  static void AddSoul(int num);
  static bool CheckGold(int num);
  static bool CheckAndChangeGold(int num);
};

}  // namespace pelto
