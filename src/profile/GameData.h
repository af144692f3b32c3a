#pragma once
#include <memory>
#include <optional>

namespace pelto {

class PlayerInfo;
class UserInfo;

// The current world's loaded profile. Every other part reads the profile and
// the current role through GameData::Player().
class GameData {
 public:
  static std::shared_ptr<UserInfo>& User();
  static std::shared_ptr<PlayerInfo>& Player();

  // A fresh user with a new player.
  static void CreateUser();
  // Reads the saved user (a new one when there is none); a saved run loses its
  // buffs, and one that cannot be continued is dropped (ProfileRangeUtils).
  static void LoaderUser();

  // Word shown when the saved run was dropped on loading.
  static constexpr int kDroppedRunTip = 42;
  // The tip the last load left for the player, once: the loader runs before
  // the main menu exists, so the start-up shows it after the menu.
  static std::optional<int> TakeLoadTip();

 private:
  static std::optional<int>& LoadTip();
};

}  // namespace pelto
