/*
 * Gives a new user a prefixed unique id and a freshly created player.
 */
#include "profile/UserInfo.h"

#include "app/Util.h"
#include "profile/PlayerInfo.h"

namespace pelto {

void UserInfo::CreateNewUser() {
  uuid = "User" + Util::GetUniqueId();
  player = MakeWorldPtr<PlayerInfo>();
  player->CreateNewPlayer();
}

}  // namespace pelto
