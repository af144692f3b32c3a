#pragma once
#include <memory>
#include <string>
#include <utility>

namespace pelto {

class PlayerInfo;

// The save root.
class UserInfo {
 public:
  std::string uuid;
  std::string channel = "debug";

  const std::shared_ptr<PlayerInfo>& Player() const { return player; }
  void SetPlayer(std::shared_ptr<PlayerInfo> p) { player = std::move(p); }

  void CreateNewUser();
  // The user as save text (also logged).
  std::string SaveJson() const;

 private:
  std::shared_ptr<PlayerInfo> player;
};

}  // namespace pelto
