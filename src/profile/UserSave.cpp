// The profile's way to and from the save store: loading at start-up, the
// save text, and the clean-up of a loaded run.
#include <algorithm>

#include "abilities/BuffData.h"
#include "app/AppMain.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/ProfileJson.h"
#include "profile/SaveManager.h"
#include "profile/UserInfo.h"
#include "units/RoleData.h"

namespace pelto {

void GameData::LoaderUser() {
  auto* save = AppMain::Inst().SaveMgr();
  std::shared_ptr<UserInfo> loaded;
  std::string text;
  if (save) {
    text = save->LoadUser([&](const std::string& t, std::string& why) {
      loaded = ProfileJson::Read(t, why);
      return loaded != nullptr;
    });
  } else {
    platform::Log::Error("SaveManager is not registered; the saved profile is not read");
  }
  if (text.empty() || !loaded) {
    CreateUser();
    return;
  }
  platform::Log::Info(text);
  User = loaded;
  Player = loaded->Player();
  Player->ContinueSet();
}

std::string UserInfo::SaveJson() const {
  std::string text = ProfileJson::Write(*this);
  platform::Log::Info(text);
  return text;
}

void PlayerInfo::ContinueSet() {
  if (!Role) return;
  // Buffs come back as plain records without their behaviour: drop them, with
  // no removal effect.
  std::erase_if(Role->BuffList, [](const std::shared_ptr<BuffData>& b) { return !b || b->AllLong == 0; });
}

bool SaveManager::SaveUser() {
  platform::Log::Info("保存数据");
  if (!GameData::User) return false;
  return Store().Write(GameData::User->SaveJson());
}

}  // namespace pelto
