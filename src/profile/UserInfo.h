#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/WorldPtr.h"

namespace pelto {

class PlayerInfo;

// The save root.
class UserInfo {
 public:
  std::string uuid;
  std::string channel = "debug";

  const WorldPtr<PlayerInfo>& Player() const { return player; }
  void SetPlayer(WorldPtr<PlayerInfo> p) { player = std::move(p); }

  void CreateNewUser();
  // The user as save text (also logged).
  std::string SaveJson() const;

 private:
  WorldPtr<PlayerInfo> player;
};

}  // namespace pelto
