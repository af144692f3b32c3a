/*
 * Queues timeline actions directly and steps the clock to see their effect: a changed maximum act
 * count, a pause that holds the line, and a skill name shown outside the queue.
 */
#include "AbilitiesTestBase.h"
#include "actions/MonsterChangeMaxActAction.h"
#include "actions/NoneAction.h"
#include "actions/UnitShowSkillNameAction.h"

namespace pelto::test {

using AbilityActionsTest = AbilitiesTest;

TEST_F(AbilityActionsTest, MaxActChangeSkipsTheDeadAndChangesTheRest) {
  auto dead = Mon(4), alive = Mon(5), low = Mon(6);
  dead->Attr.ChangeAttr(AttrConst::Hp, -100);
  low->SetMaxAct(3);
  MonsterChangeMaxActAction::Create({dead, alive, low}, 2);
  // The first action takes low from 3 to 5; this one would make it -5, so the floor decides.
  MonsterChangeMaxActAction::Create({low}, -10);
  Settle();
  EXPECT_EQ(dead->MaxAct(), 3);
  EXPECT_EQ(alive->MaxAct(), 5);
  EXPECT_EQ(low->MaxAct(), 2);  // never below 2
}

TEST_F(AbilityActionsTest, PauseHoldsTheLineForItsTime) {
  auto pause = NoneAction::Create();
  auto& mgr = *BattleMgr::Inst().ActMgr;
  EXPECT_EQ(mgr.curLineAction, pause);
  int frames = 0;
  // The cap of 100 frames ends the loop should the pause never finish.
  while (mgr.playing && frames < 100) {
    platform::FrameClock::Inst().Step();
    ++frames;
  }
  EXPECT_GE(frames, 12);  // 0.2 s of 1/60 s frames
  EXPECT_LE(frames, 14);
}

TEST_F(AbilityActionsTest, SkillNameShowsAlongsideTheLine) {
  auto m = Mon(5);
  auto show = UnitShowSkillNameAction::Create(m, "Bite");
  EXPECT_FALSE(show->IsQueue);
  EXPECT_EQ(show->ActionName, "UnitPlayIconAction");
  EXPECT_EQ(show->Name, "Bite");
  Settle();
  EXPECT_TRUE(show->Ended);
}

}  // namespace pelto::test
