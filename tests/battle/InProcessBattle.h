#pragma once
// A battle on the fixture tables played in-process, for what the driver
// cannot set up (rebirth count, units made by hand, event counts): the rules'
// managers only, their screens recorded.
#include <gtest/gtest.h>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "app/RandomUtil.h"
#include "battle/BattleMgr.h"
#include "battle/LayerFlow.h"
#include "battle/ScreenRecorder.h"
#include "battle/StepConst.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/RoleData.h"

namespace pelto {

class InProcessBattle : public testing::Test {
  test::FreshWorld world_;

 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::Assets::Inst().SetConfigOverride(ConfigDir());
    StartGame();
    RandomUtil::Seed(4);
    LayerFlow::StartRun(1, 0, false);
    RunUntilIdle();
    role = GameData::Player()->Role;
  }
  // The tables the battle is played on.
  virtual std::string ConfigDir() { return test::Fixture("battle-basic"); }
  // The rules' managers, their screens recorded in `views`; a test of the
  // screens starts the whole game instead.
  virtual void StartGame() {
    AppMain::Inst().StartRules();
    Screens::Register(&views);
    GameData::LoaderUser();
    AppMain::Inst().RunStartPhase();
  }

  // Until the game waits for the player: the role's turn, or a dead role's
  // rebirth or death screen.
  void RunUntilIdle() {
    for (int i = 0; i < 10000; ++i) {
      BattleMgr& b = BattleMgr::Inst();
      bool dead = b.Role && b.Role->Attr.IsDead;
      if (!b.ActMgr->playing && (b.StepIndex() == StepConst::RoleAct || dead)) return;
      platform::FrameClock::Inst().Step();
    }
    FAIL() << "the battle never came back to the role's turn";
  }

  ScreenRecorder views;
  WorldPtr<RoleData> role;
};

}  // namespace pelto
