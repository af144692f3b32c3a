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
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/LayerFlow.h"
#include "battle/ScreenRecorder.h"
#include "battle/StepConst.h"
#include "config/ConfigManager.h"
#include "items/RoleExData.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveManager.h"
#include "profile/UserInfo.h"
#include "units/RoleData.h"

namespace pelto::test {

// The rules' managers (or those `startUp` registers) over the profile-run
// tables (30 layers, the last at 30; layer 3 offers no treasure, layer 4 asks
// for nine), a fresh data folder and a new profile; the screens, event names
// and log lines recorded.
class ProfileTest : public ::testing::Test {
 protected:
  explicit ProfileTest(ModelTestEnv::StartUp startUp = &AppMain::StartRules) : startUp_(startUp) {}

  void SetUp() override {
    env.Start("profile-run", dir.Path(), 11, startUp_);
    Screens::Register(&views_);
    events.clear();
  }

  void TearDown() override {
    Screens::Unregister(&views_);
    env.Stop();
  }

  ScreenRecorder& Views() { return views_; }
  static SaveManager& Save() { return *AppMain::Inst().SaveMgr(); }
  static std::string SaveFile() { return AppConst::SavePath() + "/" + AppConst::UserSaveName; }

  // The text in the save file now.
  static std::string SavedText() {
    std::ifstream in(SaveFile(), std::ios::binary);
    Bytes raw{std::istreambuf_iterator<char>(in), {}};
    auto plain = Util::DecompressBytes(raw);
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
  }

  // Replaces the save file's text.
  static void WriteSavedText(const std::string& text) {
    Bytes packed = Util::CompressBytes(Bytes(text.begin(), text.end()));
    std::ofstream(SaveFile(), std::ios::binary).write(reinterpret_cast<const char*>(packed.data()), packed.size());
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

  // A run at difficulty 0 standing on `layer` (entered as a layer is entered).
  static RoleExData& RunAt(int layer) {
    LayerFlow::StartRun(1, 0, false);
    if (layer != 1) {
      BattleMgr::Dipose();
      auto b = MakeWorldPtr<BattleData>();
      b->Create(layer, 0);
      BattleMgr::Inst().EnterBattle(b);
    }
    Settle(300);
    return *GameData::Player()->Role->Exdata;
  }
  static void WinLayer() {
    BattleMgr::Inst().ChangeStep(StepConst::BattleEnd);
    Settle(300);
  }

  TempDir dir;
  ModelTestEnv env;
  std::vector<std::string>& events = env.events;  // event names since SetUp

 private:
  ModelTestEnv::StartUp startUp_;
  ScreenRecorder views_;
};

// The driver's arguments for a session on the profile-run tables and `data`.
inline std::vector<std::string> ProfileRunArgs(const TempDir& data) {
  return {"--config", Fixture("profile-run"), "--data", data.Path(), "--seed", "5"};
}

// A driver script that wins layers from `from` to `to` - 1 and goes on each time.
inline std::string Descend(int from, int to) {
  std::string s;
  for (int layer = from; layer < to; ++layer) s += "winlayer\nrun\nnextlayer\nrun\n";
  return s;
}

}  // namespace pelto::test
