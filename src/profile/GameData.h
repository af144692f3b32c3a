#pragma once
#include <memory>
#include <optional>

#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"

namespace pelto {

class PlayerInfo;
class UserInfo;

// The current world's loaded profile. Every other part reads the profile and
// the current role through GameData::Player().
class GameData {
 public:
  static WorldPtr<UserInfo>& User() { return WorldLocal<Profile>().user; }
  // Inline: the rules read it on every tick.
  static WorldPtr<PlayerInfo>& Player() { return WorldLocal<Profile>().player; }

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
  struct Profile {
    WorldPtr<UserInfo> user;
    WorldPtr<PlayerInfo> player;
    std::optional<int> loadTip;
  };
  static std::optional<int>& LoadTip() { return WorldLocal<Profile>().loadTip; }
};

}  // namespace pelto
