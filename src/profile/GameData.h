#pragma once
#include <memory>

namespace pelto {

class PlayerInfo;
class UserInfo;

// The loaded profile. Every other part reads the profile and the current role
// through GameData::Player.
class GameData {
 public:
  static inline std::shared_ptr<UserInfo> User;
  static inline std::shared_ptr<PlayerInfo> Player;

  // A fresh user with a new player.
  static void CreateUser();
  // Reads the saved user (a new one when there is none); a saved run loses its buffs.
  static void LoaderUser();
};

}  // namespace pelto
