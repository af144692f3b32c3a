// The role's death with no rebirth left, played in-process on the fixture
// tables (the driver cannot empty the rebirth count).
#include <gtest/gtest.h>

#include "DriverRun.h"
#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "app/GameRoot.h"
#include "app/RandomUtil.h"
#include "battle/BattleMgr.h"
#include "battle/LayerFlow.h"
#include "battle/StepConst.h"
#include "config/ConfigManager.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/Assets.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ViewManager.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {

class RoleDeath : public testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::Assets::Inst().SetConfigOverride(test::Fixture("battle-basic"));
    GameRoot::OnCreate();
    AppMain::Inst().ConfigMgr()->ResetForTests();
    platform::FrameClock::Inst().Reset();
    views = AppMain::Inst().ViewMgr();
    for (auto name : std::vector<std::string>(views->ShownViews())) views->DisposeView(name);
    BattleMgr::Dipose();
    RandomUtil::Seed(4);
    LayerFlow::StartRun(1, 0, false);
    RunUntilIdle();
    role = GameData::Player->Role;
    role->Exdata->RebornCount = 0;
    role->Attr.SetAttr(AttrConst::Hp, 2, false);  // the end of the turn costs 3
  }
  void TearDown() override { BattleMgr::Dipose(); }

  void RunUntilIdle() {
    for (int i = 0; i < 10000; ++i) {
      BattleMgr& b = BattleMgr::Inst();
      if (!b.ActMgr->playing && b.StepIndex() == StepConst::RoleAct) return;
      platform::FrameClock::Inst().Step();
    }
    FAIL() << "the battle never came back to the role's turn";
  }

  ViewManager* views = nullptr;
  std::shared_ptr<RoleData> role;
};

TEST_F(RoleDeath, WithoutRebirthsTheDeathScreenShowsAndTheRunIsReportedFailed) {
  ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
  RunUntilIdle();
  EXPECT_TRUE(role->Attr.IsDead);
  EXPECT_TRUE(views->IsShown("Dead"));
  EXPECT_FALSE(views->IsShown("Reborn"));
}

TEST_F(RoleDeath, ATreasureThatRevivesOnTheDeathTickSavesTheRun) {
  RoleExUtils::AddTreasure(TreasureData::CreateById(2));
  ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
  RunUntilIdle();
  EXPECT_FALSE(role->Attr.IsDead);
  EXPECT_GT(role->Attr.GetAttr(AttrConst::Hp), 0);
  EXPECT_FALSE(views->IsShown("Dead"));
  EXPECT_EQ(RoleExUtils::GetTreasureById(2), nullptr);  // used up
}

}  // namespace
}  // namespace pelto
