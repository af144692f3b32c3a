// Hits, deaths and attribute changes on the timeline, in-process.
#include <algorithm>

#include "InProcessBattle.h"
#include "actions/ManyUnitHitAction.h"
#include "actions/RoleChangeAttrAction.h"
#include "actions/RoleChangeSoulAction.h"
#include "actions/UnitChangeAttrAction.h"
#include "actions/UnitHitAction.h"
#include "app/GEventCenter.h"
#include "battle/BattleData.h"
#include "battle/BattleUtil.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {

// Plays hits, deaths and attribute changes against a dealt layer and checks the model they leave
// behind. SetUp opens all sixteen cells so that the monsters are in play, then lets the timeline
// run out. From there a test queues actions, which take effect only as the clock steps, and calls
// RunUntilIdle before it reads hit points or the monster list.
class HitActions : public InProcessBattle {
 protected:
  void SetUp() override {
    InProcessBattle::SetUp();
    bdata = BattleMgr::Inst().Bdata;
    for (int i = 0; i < 16; ++i) bdata->OpenGrid(i);
    // Lets whatever the openings queued finish, so that a test starts with nothing playing.
    RunUntilIdle();
    ASSERT_GE(bdata->MonList.size(), 2u);
  }
  // Takes the strength as a positive number and passes it negated: Blow(6) carries -6.
  WorldPtr<Damage> Blow(int n) {
    return DmgUtil::GetDmg(nullptr, -n, DmgConst::Type_phy, DmgConst::Effect_Normal, false);
  }
  bool OnLayer(const WorldPtr<MonsterData>& m) {
    return std::find(bdata->MonList.begin(), bdata->MonList.end(), m) != bdata->MonList.end();
  }

  WorldPtr<BattleData> bdata;
};

TEST_F(HitActions, TwoKillingHitsInOneFrameRaiseOneDeath) {
  RoleExUtils::AddTreasure(TreasureData::CreateById(6));  // reacts to every death tick
  int reactions = 0;
  EventCenter::Inst().SetObserver([&](const std::string& name) { reactions += name == "TickTreasure"; });
  auto mon = bdata->MonList[0];
  // Both hits are queued before the clock moves, so the second is already in line when the first
  // one kills.
  UnitHitAction::Create(mon, Blow(100));
  UnitHitAction::Create(mon, Blow(100));
  RunUntilIdle();
  EXPECT_EQ(reactions, 1);
  EXPECT_FALSE(OnLayer(mon));
}

TEST_F(HitActions, AManyHitSkipsTheDeadAndStillHitsTheRest) {
  auto dead = bdata->MonList[0], alive = bdata->MonList[1];
  UnitHitAction::Create(dead, Blow(100));
  RunUntilIdle();
  ASSERT_TRUE(dead->Attr.IsDead);
  // Read after the death rather than assumed to be zero, so the check below only asks that the
  // second hit changes nothing.
  int deadHp = dead->Attr.GetAttr(AttrConst::Hp);
  int hp = alive->Attr.GetAttr(AttrConst::Hp), def = alive->Attr.GetAttr(AttrConst::Def);
  ManyUnitHitAction::Create({dead, alive}, Blow(6));
  RunUntilIdle();
  EXPECT_EQ(dead->Attr.GetAttr(AttrConst::Hp), deadHp);
  // Defence absorbs at most the whole blow: with 2 defence a blow of 6 costs 4, with 9 it costs 0
  // and never heals.
  EXPECT_EQ(alive->Attr.GetAttr(AttrConst::Hp), hp - (6 - std::min(6, def)));
}

TEST_F(HitActions, AMonsterRevivedOnItsDeathTickStaysOnTheLayer) {
  // The hand-made monster needs a cell no other unit stands on, and SetUp has already opened them
  // all.
  std::vector<int> free;
  for (int i = 0; i < 16; ++i)
    if (!BattleUtil::GetUnitDataByIndex(i)) free.push_back(i);
  ASSERT_FALSE(free.empty());
  auto phoenix = MakeWorldPtr<MonsterData>();
  phoenix->Create(3, 1);
  phoenix->SetPos(free[0]);
  bdata->AddMonster(phoenix);
  ASSERT_TRUE(phoenix->IsShow);
  UnitHitAction::Create(phoenix, Blow(1000));
  RunUntilIdle();
  EXPECT_FALSE(phoenix->Attr.IsDead);
  EXPECT_TRUE(OnLayer(phoenix));
}

TEST_F(HitActions, AttributeChangesOfZeroMakeNoAction) {
  // A change of zero returns null and leaves the timeline idle, so callers must be ready for a
  // null action.
  EXPECT_EQ(RoleChangeAttrAction::Create(AttrConst::Atk, 0, true), nullptr);
  EXPECT_EQ(UnitChangeAttrAction::Create(bdata->MonList[0], AttrConst::Atk, 0, true), nullptr);
  EXPECT_FALSE(BattleMgr::Inst().ActMgr->playing);
  int atk = role->Attr.GetAttr(AttrConst::Atk);
  int monAtk = bdata->MonList[0]->Attr.GetAttr(AttrConst::Atk);
  ASSERT_NE(RoleChangeAttrAction::Create(AttrConst::Atk, 2, true), nullptr);
  ASSERT_NE(UnitChangeAttrAction::Create(bdata->MonList[0], AttrConst::Atk, -1, true), nullptr);
  RunUntilIdle();
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::Atk), atk + 2);
  EXPECT_EQ(bdata->MonList[0]->Attr.GetAttr(AttrConst::Atk), monAtk - 1);
}

TEST_F(HitActions, ALossOfSoulLowersItWithoutAFlyingEffect) {
  role->Exdata->SetSoul(10);
  platform::Log::SetCapture(true);
  // Empties the capture first, so that only lines logged from here on are searched.
  platform::Log::TakeCaptured();
  RoleChangeSoulAction::Create(-4, -1);
  RunUntilIdle();
  auto lines = platform::Log::TakeCaptured();
  // Switched off as soon as the lines are taken, so that later tests do not run with the capture
  // on.
  platform::Log::SetCapture(false);
  EXPECT_EQ(role->Exdata->Soul(), 6);
  bool said = std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.text == "播放怒气减少动画"; });
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace pelto
