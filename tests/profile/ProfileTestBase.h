#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "ModelTestEnv.h"
#include "app/AppConst.h"
#include "app/AppMain.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "app/Util.h"
#include "battle/BattleMgr.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveManager.h"
#include "profile/UserInfo.h"
#include "ui/screens/ViewManager.h"

namespace pelto::test {

// The registered managers over the profile-run tables (30 layers, the last
// at 30; layer 3 offers no treasure, layer 4 asks for nine), a fresh data
// folder and a new profile; event names and log lines recorded.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Start("profile-run", dir.Path(), 11);
    events.clear();
  }

  void TearDown() override { env.Stop(); }

  static ViewManager& Views() { return *AppMain::Inst().ViewMgr(); }
  static SaveManager& Save() { return *AppMain::Inst().SaveMgr(); }
  static std::string SaveFile() { return AppConst::SavePath() + "/" + AppConst::UserSaveName; }

  // The text in the save file now.
  static std::string SavedText() {
    std::ifstream in(SaveFile(), std::ios::binary);
    Bytes raw{std::istreambuf_iterator<char>(in), {}};
    auto plain = Util::DecompressBytes(raw);
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
  }

  // As after a restart: the profile in memory is forgotten and read back.
  static void Restart() {
    BattleMgr::Dipose();
    GameData::Player().reset();
    GameData::User().reset();
    GameData::LoaderUser();
  }

  // Steps frames until the battle waits for the player (or `limit` passes).
  static void Settle(int limit = 3000) {
    for (int i = 0; i < limit; ++i) platform::FrameClock::Inst().Step();
  }

  int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
  std::string Logs() {
    std::string all;
    for (auto& l : platform::Log::TakeCaptured()) all += l.text + "\n";
    return all;
  }

  TempDir dir;
  ModelTestEnv env;
  std::vector<std::string>& events = env.events;  // event names since SetUp
};

}  // namespace pelto::test
