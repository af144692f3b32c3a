/*
 * Puts buffs on monsters and on the role, then drives ticks, cards and a layer change to see how
 * buffs merge, count down, act and leave. A buff is made from its row id and attached by AddBuff;
 * the ticks it answers use up its times, and at 0 it leaves the unit's list. Layer and round
 * attribute buffs change the unit when added and undo that when they end. Those changes run on the
 * timeline, so the tests settle it before reading attributes.
 */
#include <limits>

#include "AbilitiesTestBase.h"
#include "abilities/BuffConst.h"
#include "abilities/BuffCreater.h"
#include "abilities/SkillUtils.h"
#include "app/EventNames.h"
#include "platform/WorldPtr.h"

namespace pelto::test {

using BuffTest = AbilitiesTest;

namespace {
// Returns the buff made here. After a merge the unit may hold another object, so merged times are
// read through the unit's list. What vars holds depends on the buff: an attribute key and an
// amount for attribute buffs.
WorldPtr<BuffData> Put(const WorldPtr<BattleUnitData>& unit, int id, int times, std::vector<int> vars = {}) {
  auto b = BuffCreater::Inst().CreateBuff(id);
  b->AddBuff(unit, times, std::move(vars));
  return b;
}
}  // namespace

TEST_F(BuffTest, MergeByAddType) {
  auto m = Mon(5);
  Put(m, BuffConst::Toxin, 2);
  Put(m, BuffConst::Toxin, 3);  // addtype 1: one buff, times added
  ASSERT_EQ(m->BuffList.size(), 1u);
  EXPECT_EQ(m->BuffList[0]->Times(), 5);
  Put(m, 8, 1, {1});
  Put(m, 8, 1, {1});  // addtype 0: two buffs
  EXPECT_EQ(m->BuffList.size(), 3u);
  Put(m, 6, 2, {AttrConst::Atk, 2});  // another addtype: not kept, its add effect stays
  Settle();
  EXPECT_EQ(m->BuffList.size(), 3u);
  EXPECT_EQ(Atk(m), 2);
}

TEST_F(BuffTest, ToxinCountsDownAndIsRemovedAtTheEndOfItsLastTick) {
  auto m = Mon(5, 50, 5);
  Put(m, BuffConst::Toxin, 3);
  // Each tick deals as many points as there are times left, then uses one up: 50 - 3 - 2 - 1 = 44.
  for (int want : {47, 45, 44}) {
    Tick(BattleTick::Tick_RoundStart);
    EXPECT_EQ(Hp(m), want);
  }
  EXPECT_EQ(Def(m), 5);  // magic: armour untouched
  EXPECT_TRUE(m->BuffList.empty());
  EXPECT_TRUE(Logged("毒伤 -1"));
}

// A unit keeps which tick types its buffs answer between ticks; a buff whose
// times are set to 0 between ticks makes the unit answer every type, so the
// next tick of any type removes it.
TEST_F(BuffTest, ABuffUsedUpBetweenTicksGoesOnTheNextTickOfAnyType) {
  int cell = 5;
  for (int type : {BattleTick::Tick_RoundEnd, BattleTick::Tick_OpenGrid, BattleTick::Tick_UseCard}) {
    auto m = Mon(cell++);
    auto b = Put(m, BuffConst::Toxin, 3);  // answers Tick_RoundStart only
    // Lets the unit work out its kept mask while the buff is still alive; the change to 0 below
    // must override that mask.
    Tick(type);
    ASSERT_EQ(m->BuffList.size(), 1u) << type;
    b->SetTimes(0);
    Tick(type);
    EXPECT_TRUE(m->BuffList.empty()) << type;
  }
}

TEST_F(BuffTest, PermanentBuffNeverRunsOut) {
  auto b = Put(role, 14, BuffConst::Permanent, {AttrConst::Atk, 1});
  EXPECT_EQ(b->Times(), std::numeric_limits<int>::max());
  for (int i = 0; i < 3; ++i) Tick(BattleTick::Tick_RoundStart);
  EXPECT_EQ(role->BuffList.size(), 1u);
  EXPECT_EQ(Atk(role), 1);
}

TEST_F(BuffTest, LayerBuffsEndWithTheLayerAndTakeTheirChangeBack) {
  Put(role, BuffConst::LayerAttr, 1, {AttrConst::Atk, 3});
  Put(role, BuffConst::RoundAttr, 5, {AttrConst::Def, 2});
  Settle();
  EXPECT_EQ(Atk(role), 3);
  // Called on the role directly, so the battle itself stays on its layer. The round buff must
  // survive this with its armour change.
  role->OnNextLayer();
  Settle();
  EXPECT_EQ(Atk(role), 0);
  ASSERT_EQ(role->BuffList.size(), 1u);
  EXPECT_EQ(role->BuffList[0]->BuffId, BuffConst::RoundAttr);
}

TEST_F(BuffTest, RoundAttributeTakesItsChangeBackWhenItRunsOut) {
  Put(role, BuffConst::RoundAttr, 2, {AttrConst::Atk, 4});
  Settle();
  EXPECT_EQ(Atk(role), 4);
  // Uses the first of two times, so the attack of 4 still stands; the second round end uses the
  // last and takes it back.
  Tick(BattleTick::Tick_RoundEnd);
  EXPECT_EQ(Atk(role), 4);
  Tick(BattleTick::Tick_RoundEnd);
  EXPECT_EQ(Atk(role), 0);
  EXPECT_TRUE(role->BuffList.empty());
}

TEST_F(BuffTest, BleedReactsToBlowsButNotToMagicOrBleed) {
  auto m = Mon(5, 50);
  Put(m, BuffConst::Blood, 3);
  Play(107, 5);  // magic 5: no bleed
  EXPECT_EQ(Hp(m), 45);
  EXPECT_EQ(m->GetBuffById(BuffConst::Blood)->Times(), 3);
  Play(106, 5);  // phys 5, then bleeds 3
  EXPECT_EQ(Hp(m), 37);
  EXPECT_EQ(m->GetBuffById(BuffConst::Blood)->Times(), 2);
  // One time of toxin deals 1 at the round start, 37 - 1 = 36, and must not use up a time of the
  // bleed.
  SkillUtils::AddToxinBuffToMon(m, 1, true);
  Tick(BattleTick::Tick_RoundStart);  // toxin damage is magic: no bleed
  EXPECT_EQ(Hp(m), 36);
  EXPECT_EQ(m->GetBuffById(BuffConst::Blood)->Times(), 2);
}

TEST_F(BuffTest, CardBuffsCountEveryCardAndActOnTheirType) {
  // The vars are the card type to answer and the soul to give: type 2 gives 5.
  auto soul = Put(role, 11, 3, {2, 5});
  Play(106, 0);  // type 1: counted, no soul
  EXPECT_EQ(soul->Times(), 2);
  EXPECT_EQ(Ex().Soul(), 1);
  Play(1604, 0);  // type 2
  EXPECT_EQ(soul->Times(), 1);
  // Each of the two plays gives 1 soul of its own; the buff adds 5 for the second only.
  EXPECT_EQ(Ex().Soul(), 2 + 5);
  auto a = Mon(5), b = Mon(6), c = Mon(7);
  // Answers card type 1 by hitting 2 monsters for 3 each, once.
  Put(role, 12, 1, {1, 2, 3});
  Play(120, 0);  // type 1: 3 on two of the three, attack not added
  int hit = (Hp(a) == 47) + (Hp(b) == 47) + (Hp(c) == 47);
  EXPECT_EQ(hit, 2);
  EXPECT_EQ(role->GetBuffById(12), nullptr);
  // Card 120 was the third card played, so it also used up the last time of this buff, though its
  // type gave no soul.
  EXPECT_EQ(role->GetBuffById(11), nullptr);
}

TEST_F(BuffTest, HealingAndArmourPerTick) {
  SetRole(AttrConst::Hp, 30);
  Put(role, BuffConst::RecvHp, 2, {4});
  Put(role, 8, 2, {3});
  // Drops the events of adding the buffs, so the count below is one tick's: one event for each of
  // the two buffs.
  events.clear();
  Tick(BattleTick::Tick_RoundStart);
  EXPECT_EQ(RoleHp(), 34);
  EXPECT_EQ(Def(role), 3);
  EXPECT_EQ(Count(EventNames::TickBuff), 2);
  Tick(BattleTick::Tick_RoundStart);
  EXPECT_EQ(RoleHp(), 38);
  EXPECT_EQ(Def(role), 6);
  EXPECT_TRUE(role->BuffList.empty());
}

TEST_F(BuffTest, HiddenUnitsBuffsDoNotCountDown) {
  auto m = Mon(9, 50, 0, 0, 1, false);
  Put(m, BuffConst::Toxin, 2);
  Tick(BattleTick::Tick_RoundStart);
  EXPECT_EQ(m->BuffList[0]->Times(), 2);
  EXPECT_EQ(Hp(m), 50);
}

TEST_F(BuffTest, IconAndTimesEvent) {
  auto b = BuffCreater::Inst().CreateBuff(BuffConst::Toxin);
  EXPECT_EQ(b->GetIcon(), "Image/Buff/toxin");
  EXPECT_EQ(BuffCreater::Inst().CreateBuff(BuffConst::RecvHp)->GetIcon(), "");
  events.clear();
  b->AddBuff(role, 2, {});
  b->SetTimes(1);
  // Adding the buff sets its times once and SetTimes(1) does so again. The list changes only on
  // adding, since one time left removes nothing.
  EXPECT_EQ(Count(EventNames::UpdateBuffTimes), 2);
  EXPECT_EQ(Count(EventNames::BuffChangeCount), 1);
}

}  // namespace pelto::test
