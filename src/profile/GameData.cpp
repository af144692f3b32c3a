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
// Treasure texts show the attack of the role of the run in progress.
const bool runAtkSourceSet = [] {
  TreasureTemp::SetRunAtkSource([]() -> std::optional<int> {
    if (!GameData::Player() || !GameData::Player()->Role) return std::nullopt;
    return GameData::Player()->Role->Attr.GetAttr(AttrConst::Atk);
  });
  return true;
}();
}  // namespace

void GameData::CreateUser() {
  auto user = MakeWorldPtr<UserInfo>();
  user->CreateNewUser();
  platform::Log::Info("new player " + user->Player()->Uid);
  User() = user;
  Player() = user->Player();
}

}  // namespace pelto
