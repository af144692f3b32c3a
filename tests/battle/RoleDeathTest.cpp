// The role's death with no rebirth left, and deaths that skills undo.
#include "InProcessBattle.h"
#include "battle/BattleRound.h"
#include "battle/RunFlow.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "units/AttrConst.h"

namespace pelto {
namespace {

class RoleDeath : public InProcessBattle {
 protected:
  void SetUp() override {
    InProcessBattle::SetUp();
    role->Exdata->RebornCount = 0;
    role->Attr.SetAttr(AttrConst::Hp, 2, false);  // the end of the turn costs 3
  }
};

TEST_F(RoleDeath, WithoutRebirthsTheDeathScreenShowsAndTheRunIsReportedFailed) {
  ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
  RunUntilIdle();
  EXPECT_TRUE(role->Attr.IsDead);
  EXPECT_TRUE(views.IsShown("Dead"));
  EXPECT_FALSE(views.IsShown("Reborn"));
}

TEST_F(RoleDeath, ATreasureThatRevivesOnTheDeathTickSavesTheRun) {
  RoleExUtils::AddTreasure(TreasureData::CreateById(2));
  ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
  RunUntilIdle();
  EXPECT_FALSE(role->Attr.IsDead);
  EXPECT_GT(role->Attr.GetAttr(AttrConst::Hp), 0);
  EXPECT_FALSE(views.IsShown("Dead"));
  EXPECT_EQ(RoleExUtils::GetTreasureById(2), nullptr);  // used up
}

// Given up on the rebirth, a treasure of the death tick still saves the role:
// no death screen, and the battle that waited on the dead role goes on.
TEST_F(RoleDeath, GivingUpWhileADeathTickRevivesGoesOnWithTheBattle) {
  role->Exdata->RebornCount = 1;
  RoleExUtils::AddTreasure(TreasureData::CreateById(2));
  int round = BattleMgr::Inst().Round->CurRound;
  ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
  RunUntilIdle();
  ASSERT_TRUE(views.IsShown("Reborn"));
  RunFlow::DeclineReborn();
  EXPECT_FALSE(role->Attr.IsDead);
  RunUntilIdle();
  EXPECT_FALSE(views.IsShown("Dead"));
  EXPECT_FALSE(views.IsShown("Reborn"));
  EXPECT_EQ(BattleMgr::Inst().StepIndex(), StepConst::RoleAct);
  EXPECT_EQ(BattleMgr::Inst().Round->CurRound, round + 1);
}

}  // namespace
}  // namespace pelto
