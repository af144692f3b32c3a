// The profile's way to and from the save store: loading at start-up, the
// save text, and the clean-up of a loaded run.
#include <algorithm>
#include <utility>

#include "abilities/BuffCreater.h"
#include "abilities/BuffData.h"
#include "app/AppMain.h"
#include "battle/LayerSnapshot.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileRangeUtils.h"
#include "profile/SaveManager.h"
#include "profile/UserInfo.h"
#include "units/RoleData.h"

namespace pelto {

void GameData::LoaderUser() {
  auto* save = AppMain::Inst().SaveMgr();
  WorldPtr<UserInfo> loaded;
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
  User() = loaded;
  Player() = loaded->Player();
  if (ProfileRangeUtils::Mend(*Player())) LoadTip() = kDroppedRunTip;
  Player()->ContinueSet();
}

std::optional<int> GameData::TakeLoadTip() { return std::exchange(LoadTip(), std::nullopt); }

std::string UserInfo::SaveJson() const {
  std::string text = ProfileJson::Write(*this);
  platform::Log::Info(text);
  return text;
}

void PlayerInfo::ContinueSet() {
  if (!Role) return;
  // A saved layer goes on with its buffs, as an uninterrupted run would.
  if (Layer.is_object()) return LayerSnapshot::LiveBuffs(*Role);
  // Buffs come back as plain records without their behaviour and are dropped.
  // What a buff did to the attributes is still in the saved attributes (the
  // save on entering a layer holds the last layer's equipment), so each is
  // rebuilt from its row and removed the normal way, which undoes it.
  std::vector<WorldPtr<BuffData>> dropped;
  std::erase_if(Role->BuffList, [&](const WorldPtr<BuffData>& b) {
    if (b && b->AllLong != 0) return false;
    if (b) dropped.push_back(b);
    return true;
  });
  for (const auto& saved : dropped) {
    auto live = BuffCreater::Inst().CreateBuff(saved->BuffId);
    if (!live) continue;
    live->InitBuff(Role, saved->BuffVars, saved->AllLong);
    live->RemoveTick(TickObj{});
  }
}

bool SaveManager::SaveUser() {
  platform::Log::Info("保存数据");
  if (!GameData::User()) return false;
  if (GameData::Player()) LayerSnapshot::Refresh(*GameData::Player());
  return Store().Write(GameData::User()->SaveJson());
}

}  // namespace pelto
