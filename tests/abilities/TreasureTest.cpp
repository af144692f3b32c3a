/*
 * Follows treasures from their gain to their effect on the role, the monsters, and the soul and
 * gold in Ex(). Treasure adds one and raises the gain tick, so some have already acted when the
 * call returns; the others wait for a card, a layer, an opened grid or a death. Counting treasures
 * keep their progress in GetTickCount, which starts again once they act. The death tests lower the
 * hit points first and then raise Tick_Dead themselves, because the ticker they pass decides
 * whether the revive answers.
 */
#include <functional>

#include "AbilitiesTestBase.h"
#include "app/EventNames.h"
#include "platform/WorldPtr.h"

namespace pelto::test {

// A counting treasure and the cards played after it is gained.
struct CounterCase {
  int treasure;
  std::vector<int> cards;
  std::function<void(AbilitiesTest&, const WorldPtr<TreasureData>&)> check;
};

class CountingTreasures : public AbilitiesTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CountingTreasures, ActOnTheirCount) {
  // Below the starting 40, so that a heal of 3 shows in full as 33.
  SetRole(AttrConst::Hp, 30);
  // This is MonList[0], the monster whose hit points and action counter some rows read.
  Mon(5);
  auto t = Treasure(GetParam().treasure);
  for (int card : GetParam().cards) Play(card, 0);
  GetParam().check(*this, t);
}

// The card list needs parentheses around it in each row, because braces do not stop the
// preprocessor from splitting a macro argument at its commas.
#define COUNT(id, cards, body)                                                  \
  CounterCase {                                                                 \
    id, cards, [](AbilitiesTest& t, const WorldPtr<TreasureData>& tr) { body; } \
  }
// Treasure 5 acts on every 2nd card: three cards give attack 1 with a count of 1 left over, and
// four give attack 2. For 9 and 11 the first number in the sum is the soul from the cards
// themselves, 1 for each, and the second is the treasure's. Treasure 8 has counted 3 cards and not
// acted yet.
INSTANTIATE_TEST_SUITE_P(
    Rules, CountingTreasures,
    ::testing::Values(
        COUNT(5, (std::vector<int>{106, 106, 106}), EXPECT_EQ(t.Atk(t.role), 1); EXPECT_EQ(tr->GetTickCount(), 1)),
        COUNT(5, (std::vector<int>{106, 106, 106, 106}), EXPECT_EQ(t.Atk(t.role), 2)),
        COUNT(6, (std::vector<int>{106}), EXPECT_EQ(t.RoleHp(), 30); EXPECT_EQ(tr->GetTickCount(), 0)),  // wrong type
        COUNT(6, (std::vector<int>{106, 1604}), EXPECT_EQ(t.RoleHp(), 33)),
        COUNT(7, (std::vector<int>{120, 120}), EXPECT_EQ(t.Hp(t.Bdata().MonList[0]), 46)),
        COUNT(8, (std::vector<int>{120, 120, 120}), EXPECT_EQ(t.Atk(t.role), 0); EXPECT_EQ(tr->GetTickCount(), 3)),
        COUNT(9, (std::vector<int>{120, 120}), EXPECT_EQ(t.Ex().Soul(), 2 + 4)),
        COUNT(9, (std::vector<int>{120}), EXPECT_EQ(t.Ex().Soul(), 1)),
        COUNT(10, (std::vector<int>{106}), EXPECT_EQ(t.Bdata().MonList[0]->CurAct(), 0)),  // +1 cost, -1
        COUNT(10, (std::vector<int>{1604}), EXPECT_EQ(t.Bdata().MonList[0]->CurAct(), 1)),
        COUNT(11, (std::vector<int>{120, 120, 120}), EXPECT_EQ(t.Ex().Soul(), 3 + 5))));
#undef COUNT

using TreasureTest = AbilitiesTest;

TEST_F(TreasureTest, CounterSurvivesTheNextLayer) {
  Treasure(5);
  Play(120, 0);
  // The count stands at 1 here. If a new layer cleared it, the next card would bring it to 1 again
  // and the attack would stay 0.
  role->OnNextLayer();
  Play(120, 0);
  EXPECT_EQ(Atk(role), 1);
}

TEST_F(TreasureTest, OnlyTheGainedTreasureReactsToItsGain) {
  int gold = Ex().Gold();
  Treasure(4);
  EXPECT_EQ(Ex().Gold(), gold + 2);
  Treasure(3);  // 4 reacts to gains, but only to its own
  EXPECT_EQ(Ex().Gold(), gold + 2);
  Treasure(16);  // contick 1: the role is the ticker of a gain
  EXPECT_EQ(Ex().Gold(), gold + 2 + 3);
}

TEST_F(TreasureTest, LayerAndGridNumbersAreTestedWithAModulus) {
  Treasure(13);
  // The last argument is the layer number: 2 leaves a remainder and does nothing, while 3 adds the
  // attack. The grid numbers 7 and 10 below work the same way.
  Tick(BattleTick::Tick_NextLayer, nullptr, 2);
  EXPECT_EQ(Atk(role), 0);
  Tick(BattleTick::Tick_NextLayer, nullptr, 3);
  EXPECT_EQ(Atk(role), 2);
  Treasure(14);
  Tick(BattleTick::Tick_OpenGrid, nullptr, 7);
  EXPECT_EQ(Ex().Soul(), 0);
  Tick(BattleTick::Tick_OpenGrid, nullptr, 10);
  EXPECT_EQ(Ex().Soul(), 9);
}

TEST_F(TreasureTest, ReviveUsesTheTreasureUpWithinTheTick) {
  Treasure(2);
  role->Attr.ChangeAttr(AttrConst::Hp, -100);
  ASSERT_TRUE(role->Attr.IsDead);
  // Drops the events of the gain and the death, so that the search below finds the removal made by
  // the tick.
  events.clear();
  BattleTick::Tick(BattleTick::Tick_Dead, role, {});
  // The role is alive as soon as the tick returns, but its hit points are read only after Settle.
  EXPECT_FALSE(role->Attr.IsDead);
  EXPECT_EQ(RoleExUtils::GetTreasureById(2), nullptr);
  auto removed = std::find(events.begin(), events.end(), EventNames::ChangeTreasure);
  ASSERT_NE(removed, events.end());
  EXPECT_EQ(events.back(), EventNames::ChangeTreasureCount);
  Settle();
  EXPECT_EQ(RoleHp(), 20);
  // A death that is not the role's own passes a contick 1 revive by.
  Treasure(2);
  role->Attr.ChangeAttr(AttrConst::Hp, -100);
  BattleTick::Tick(BattleTick::Tick_Dead, nullptr, {});
  EXPECT_TRUE(role->Attr.IsDead);
  EXPECT_NE(RoleExUtils::GetTreasureById(2), nullptr);
}

// The role starts with treasure 1, so the list is 1, 2, 15, 3. Treasure 3 has no answer to a
// death, then 15 and 2 act and are both removed. Going backwards keeps the places of those not yet
// visited unchanged when one is taken out.
TEST_F(TreasureTest, WalkGoesFromLastToFirstAndRemovesDuringIt) {
  Treasure(2);
  Treasure(15);
  Treasure(3);
  std::vector<int> order;
  EventCenter::Inst().AddEventListener(EventNames::TickTreasure, GEventCallBack(this, 1, [&](const GEvent& e) {
                                         order.push_back((*e.Param<WorldPtr<TreasureData>>())->TreasureId);
                                       }));
  role->Attr.ChangeAttr(AttrConst::Hp, -100);
  BattleTick::Tick(BattleTick::Tick_Dead, role, {});
  EXPECT_EQ(order, (std::vector<int>{15, 2}));
  std::vector<int> left;
  for (auto& t : Ex().TreasureList) left.push_back(t->TreasureId);
  EXPECT_EQ(left, (std::vector<int>{1, 3}));
}

// With the role's attack of 5 added, a 2 would read as 7; the text has to keep the plain 2, 2 and
// 3 of the row.
TEST_F(TreasureTest, DescriptionShowsTheRowNumbersWithoutAttack) {
  SetRole(AttrConst::Atk, 5);
  auto t = TreasureData::CreateById(5);
  EXPECT_EQ(t->GetDesc(), "tr [color=#fdbe46]2[/color] [color=#fdbe46]2[/color] [color=#fdbe46]3[/color]");
}

TEST_F(TreasureTest, GainBetweenBattlesTakesEffectAtOnce) {
  BattleMgr::Dipose();  // no timeline: the run has not entered a layer
  int gold = Ex().Gold();
  // Without a timeline the effects cannot be queued, so they have to be applied inside the call:
  // no Settle follows before the values are read.
  Treasure(17);
  Treasure(18);
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::HpMax), 50);
  EXPECT_EQ(Ex().Gold(), gold + 4);
  EXPECT_FALSE(Logged("no battle timeline"));
}

TEST_F(TreasureTest, TreasureWithoutASkillNeverReacts) {
  auto t = TreasureData::CreateById(99);
  EXPECT_EQ(t->TSkill(), nullptr);
  EXPECT_EQ(t->GetTickCount(), 0);
  // A null skill must make the tick return false rather than be followed.
  EXPECT_FALSE(t->Tick(BattleTick::Tick_UseCard, nullptr, {}));
}

}  // namespace pelto::test
