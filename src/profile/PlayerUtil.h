#pragma once

namespace pelto {

// Profile helpers on GameData::Player().
class PlayerUtil {
 public:
  static bool CheckMoney(int num);
  static bool CheckAndChangeMoney(int num);
  static void AddCardLvUp(int id);
  static bool CheckGuide(int id);
  static void RemoveGuide(int id);
  static void ChangeRoleLevelInfo(int roleid, int level, int layer);
};

}  // namespace pelto
