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

  // Whether role id may be played: it is in the profile's unlocked roles (a
  // new player has the first; the others are bought).
  static bool IsRoleOpen(int roleid);
  enum class BuyResult { Bought, AlreadyOpen, NoMoney, NotForSale };
  // Buys role id for its price (RoleTemp.price) with the profile's money:
  // the money is taken, the role joins OpenRoleList and the profile is saved
  // at once. Refused (nothing changes) when the money is short, the role is
  // open already, or it has no row or no price.
  static BuyResult BuyRole(int roleid);
};

}  // namespace pelto
