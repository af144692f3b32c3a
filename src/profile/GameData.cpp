#include "profile/GameData.h"

#include "config/TreasureTemp.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/PlayerInfo.h"
#include "profile/UserInfo.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
struct Profile {
  std::shared_ptr<UserInfo> user;
  std::shared_ptr<PlayerInfo> player;
  std::optional<int> loadTip;
};

// Treasure texts show the attack of the role of the run in progress.
const bool runAtkSourceSet = [] {
  TreasureTemp::SetRunAtkSource([]() -> std::optional<int> {
    if (!GameData::Player() || !GameData::Player()->Role) return std::nullopt;
    return GameData::Player()->Role->Attr.GetAttr(AttrConst::Atk);
  });
  return true;
}();
}  // namespace

std::shared_ptr<UserInfo>& GameData::User() { return WorldLocal<Profile>().user; }
std::shared_ptr<PlayerInfo>& GameData::Player() { return WorldLocal<Profile>().player; }
std::optional<int>& GameData::LoadTip() { return WorldLocal<Profile>().loadTip; }

void GameData::CreateUser() {
  auto user = std::make_shared<UserInfo>();
  user->CreateNewUser();
  platform::Log::Info("new player " + user->Player()->Uid);
  User() = user;
  Player() = user->Player();
}

}  // namespace pelto
