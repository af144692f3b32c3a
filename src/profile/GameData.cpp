#include "profile/GameData.h"

#include "platform/Log.h"
#include "profile/PlayerInfo.h"
#include "profile/UserInfo.h"

namespace pelto {

void GameData::CreateUser() {
  auto user = std::make_shared<UserInfo>();
  user->CreateNewUser();
  platform::Log::Info("new player " + user->Player()->Uid);
  User = user;
  Player = user->Player();
}

}  // namespace pelto
