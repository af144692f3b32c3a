// The saving side: the game's own start-up load and SaveManager::SaveUser.
#include <unistd.h>

#include <string>

#include "CrashCampaign.h"
#include "app/AppConst.h"
#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/ProfileJson.h"
#include "profile/SaveManager.h"
#include "profile/SaveStore.h"
#include "profile/UserInfo.h"

namespace pelto::crashsave {
namespace {

// Unbuffered, so a line is in the pipe the moment the save has returned.
void Say(const std::string& line) {
  std::string l = line + "\n";
  [[maybe_unused]] auto n = ::write(STDOUT_FILENO, l.data(), l.size());
}

}  // namespace

std::optional<int> LoadCounter(const std::string& dataDir) {
  platform::DataFolder::Set(dataDir);
  SaveStore store(AppConst::SavePath(), AppConst::UserSaveName);
  WorldPtr<UserInfo> user;
  std::string text = store.Read([&](const std::string& t, std::string& why) {
    user = ProfileJson::Read(t, why);
    return user != nullptr;
  });
  if (text.empty() || !user || !user->Player()) return std::nullopt;
  return user->Player()->Money();
}

int SaverMain(const std::string& dataDir) {
  platform::Log::SetEcho(false);  // every save logs the whole profile
  platform::DataFolder::Set(dataDir);
  AppMain::Inst().StartRules();
  AppMain::Inst().RunStartPhase();
  GameData::LoaderUser();
  auto& player = *GameData::Player();
  // A run in progress, so the file is as large as a player's mid-run save.
  if (!player.Role) player.CreateRole(AppMain::Inst().ConfigMgr()->RoleConfig.Values().front().id, 1, true);
  Say("start " + std::to_string(player.Money()));
  auto& save = *AppMain::Inst().SaveMgr();
  for (;;) {
    player.SetMoney(player.Money() + 1);
    if (!save.SaveUser()) {
      Say("failed " + std::to_string(player.Money()));
      return 3;
    }
    Say("saved " + std::to_string(player.Money()));
  }
}

}  // namespace pelto::crashsave
