// Monster attacks on the simulation's screen, which shows nothing: the clock
// jumps over an attack's first frame while it only shows, yet an attack whose
// monster died while it waited in line still stops on that frame.
#include "InProcessBattle.h"
#include "actions/UnitAttackAction.h"
#include "battle/BattleData.h"
#include "battle/BattleScreen.h"
#include "platform/FrameClock.h"
#include "sim/SimScreens.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {

class JumpedAttack : public InProcessBattle {
 protected:
  void SetUp() override {
    InProcessBattle::SetUp();
    auto bdata = BattleMgr::Inst().Bdata;
    for (int i = 0; i < 16; ++i) bdata->OpenGrid(i);
    RunUntilIdle();
    ASSERT_GE(bdata->MonList.size(), 2u);
    first = bdata->MonList[0];
    second = bdata->MonList[1];
    for (auto& m : {first, second}) m->SetCurAct(m->MaxAct());
    BattleScreen::Register(&screen);
  }
  void TearDown() override { BattleScreen::Unregister(&screen); }

  SimBattleScreen screen;
  WorldPtr<MonsterData> first, second;
};

TEST_F(JumpedAttack, AnAttackWhoseMonsterDiedWhileItWaitedStopsOnItsFirstFrame) {
  auto& clock = platform::FrameClock::Inst();
  const std::int64_t start = clock.FrameCount();
  UnitAttackAction::Create(first);  // 0.8 s: the second starts on frame start + 48
  auto waiting = UnitAttackAction::Create(second);
  clock.AdvanceTo(start + 20);  // the first has struck; the second waits
  ASSERT_FALSE(waiting->playticked);
  second->Attr.ChangeAttr(AttrConst::Hp, -second->Attr.GetAttr(AttrConst::Hp));
  ASSERT_TRUE(second->Attr.IsDead);
  const auto& timeline = *BattleMgr::Inst().ActMgr;
  clock.AdvanceTo(start + 48);
  EXPECT_EQ(timeline.curLineAction, waiting) << "started as the first ended";
  EXPECT_FALSE(waiting->Ended);
  clock.AdvanceTo(start + 49);
  EXPECT_TRUE(waiting->Ended);
  EXPECT_EQ(timeline.curLineAction, nullptr) << "stopped and off the line on its first frame";
  EXPECT_FALSE(waiting->ticked);
}

}  // namespace
}  // namespace pelto
