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
};

}  // namespace pelto
