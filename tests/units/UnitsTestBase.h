#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "ModelTestEnv.h"
#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "config/ConfigManager.h"
#include "items/RoleExData.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/UserInfo.h"
#include "units/RoleData.h"

namespace pelto::test {

// A fresh profile over the units-basic tables, every event name recorded.
// Battle parts (layer, round, timeline) are attached by hand where a test
// needs them, so the rules are seen without the step machine running.
class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { env.Start("units-basic", dataDir.Path(), 7); }
  void TearDown() override { env.Stop(); }

  // A new run as role selection starts it; events and logs start empty.
  WorldPtr<RoleData> NewRun(int roleId = 1, int level = 0, bool bonus = false) {
    GameData::Player()->CreateRole(roleId, level, bonus);
    events.clear();
    logs();
    return GameData::Player()->Role;
  }
  RoleExData& Ex() { return *GameData::Player()->Role->Exdata; }

  // An empty layer (all cells open unless closed is given), a round and an
  // unstarted timeline on the battle manager, with the run's role.
  void AttachBattle(std::vector<int> closed = {}) {
    auto& mgr = BattleMgr::Inst();
    mgr.Bdata = MakeWorldPtr<BattleData>();
    mgr.Bdata->CloseList = std::move(closed);
    mgr.Round = MakeWorldPtr<BattleRound>();
    mgr.ActMgr = MakeWorldPtr<ActionMgr>();
    mgr.Role = GameData::Player() ? GameData::Player()->Role : nullptr;
  }

  int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

  // The log lines written since the last call.
  std::vector<std::string> logs() {
    std::vector<std::string> out;
    for (auto& line : platform::Log::TakeCaptured()) out.push_back(line.text);
    return out;
  }
  bool Logged(const std::string& text) {
    for (auto& line : logs())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  ModelTestEnv env;
  std::vector<std::string>& events = env.events;  // event names since SetUp
  TempDir dataDir;
};

}  // namespace pelto::test
