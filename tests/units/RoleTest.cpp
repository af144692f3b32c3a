/*
 * Checks the player's role during a run: its attributes at birth, what a new layer resets, how
 * treasures answer battle ticks, and how gold, money and soul change. Cases start with NewRun, act
 * through the role, RoleExUtils or RoleUtils, then read the attribute map, the run state behind
 * Ex() and the recorded events. Order matters in the tick case, because the pass runs through the
 * treasure list backwards and may shorten it on the way.
 */
#include "UnitsTestBase.h"
#include "abilities/BuffCreater.h"
#include "abilities/BuffData.h"
#include "battle/BattleTick.h"
#include "items/CardData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/WorldPtr.h"
#include "profile/GameAnaData.h"
#include "units/AttrConst.h"
#include "units/RoleUtils.h"

namespace pelto::test {
namespace {

class RoleTest : public UnitsTest {
 protected:
  // Gives the ids in the order the treasures are held, which is the order the tick case depends
  // on.
  std::vector<int> TreasureIds() {
    std::vector<int> ids;
    for (auto& t : Ex().TreasureList) ids.push_back(t->TreasureId);
    return ids;
  }
  // Needs a run, because the buff is put on the current player's Role. The returned pointer lets a
  // case check which buff object is still in BuffList.
  WorldPtr<BuffData> AddBuff(int id, int times, std::vector<int> vars = {}) {
    auto buff = BuffCreater::Inst().CreateBuff(id);
    buff->AddBuff(GameData::Player()->Role, times, std::move(vars));
    return buff;
  }
};

TEST_F(RoleTest, ANewRoleHasItsRowsHitPointsAndNoAttack) {
  auto role = NewRun(1, 2);
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::HpMax), 40);
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::Hp), 40);
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::Atk), 0);
  EXPECT_EQ(role->Attr.AttrMap.count("4"), 0u);  // armour is absent, reads 0
  EXPECT_EQ(role->Attr.Uid, role->Uid);
  EXPECT_TRUE(role->IsShow);
  EXPECT_EQ(role->PosIndex, -1);
  EXPECT_EQ(role->UnitType, 3);
  EXPECT_EQ(role->UnitId, 1);
  EXPECT_EQ(role->GameLevel, 2);
  EXPECT_EQ(role->GameLayer, 1);
  ASSERT_TRUE(role->Exdata);
}

TEST_F(RoleTest, TheBirthBonusAddsItsPairsThenFillsHitPoints) {
  auto role = NewRun(1, 0, true);  // bornbuffs [1, 20, 3, 2, 4]: the trailing 4 is unpaired
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::HpMax), 60);
  // Hit points are filled after the pairs are added: 40 + 20 makes the maximum 60, and Hp follows
  // it. Filling them first would leave 40.
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::Hp), 60);
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::Atk), 2);
  // Looks for the entry itself, since an absent attribute also reads as 0. The unpaired 4 must not
  // create one.
  EXPECT_EQ(role->Attr.AttrMap.count("4"), 0u);
}

TEST_F(RoleTest, ANewLayerDropsArmourLayerBuffsAndTheHandButKeepsHitPoints) {
  auto role = NewRun();
  role->Attr.SetAttr(AttrConst::Def, 5, false);
  // 17 is neither 0 nor the maximum of 40, so both a reset and a refill at the new layer would
  // show.
  role->Attr.SetAttr(AttrConst::Hp, 17, false);
  auto layerBuff = AddBuff(5, 3, {3, 1});
  auto runBuff = AddBuff(3, 3, {3, 1});
  RoleExUtils::PutCard();
  ASSERT_EQ(Ex().HandCardList.size(), 1u);
  role->OnNextLayer();
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::Def), 0);
  EXPECT_EQ(role->Attr.GetAttr(AttrConst::Hp), 17);
  ASSERT_EQ(role->BuffList.size(), 1u);
  EXPECT_EQ(role->BuffList[0], runBuff);
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_TRUE(Ex().UsedCardList.empty());
  EXPECT_EQ(Ex().UnUseCardList.size(), Ex().AllCardList.size());
  // Equal sizes alone could hide one card lost and another doubled, so each deck card is counted
  // and must be in the draw pile exactly once.
  for (auto& card : Ex().AllCardList)
    EXPECT_EQ(std::count(Ex().UnUseCardList.begin(), Ex().UnUseCardList.end(), card), 1);
}

TEST_F(RoleTest, ATreasureThatUsesItselfUpGoesInTheSameTickAndTheOthersStillReact) {
  NewRun();
  AttachBattle();
  RoleExUtils::AddTreasure(TreasureData::CreateById(6));  // gold on Tick_Dead, any ticker
  RoleExUtils::AddTreasure(TreasureData::CreateById(2));  // revive on Tick_Dead: marks itself IsRemove
  ASSERT_EQ(TreasureIds(), (std::vector<int>{1, 6, 2}));
  std::vector<int> reacted;
  EventCenter::Inst().AddEventListener("TickTreasure", GEventCallBack(this, 3, [&](const GEvent& e) {
                                         reacted.push_back((*e.Param<WorldPtr<TreasureData>>())->TreasureId);
                                       }));
  events.clear();
  auto role = GameData::Player()->Role;
  BattleTick::Tick(BattleTick::Tick_Dead, role);
  // Going backwards, treasure 2 can leave the list without moving 6 out of its turn. A forward
  // pass that removed an entry would have to correct its index. Treasure 1 raises no event on this
  // tick.
  EXPECT_EQ(reacted, (std::vector<int>{2, 6}));  // from the last to the first
  EXPECT_EQ(TreasureIds(), (std::vector<int>{1, 6}));
  // The removal (with its own nested tick) happens inside the pass, before
  // the pass's closing "ChangeTreasureCount".
  ASSERT_NE(std::find(events.begin(), events.end(), "ChangeTreasure"), events.end());
  EXPECT_EQ(events.back(), "ChangeTreasureCount");
}

TEST_F(RoleTest, TheTreasureCountEventComesEvenWithoutTreasures) {
  auto role = NewRun();
  // The run starts with treasure 1 alone, so the list is now empty, and the event counted below
  // can come only from the tick itself.
  RoleExUtils::RemoveTreasure(Ex().TreasureList.at(0));
  events.clear();
  role->Tick(BattleTick::Tick_RoundStart, nullptr, TickObj{});
  EXPECT_EQ(Count("ChangeTreasureCount"), 1);
}

TEST_F(RoleTest, GoldChangesAreCheckedAndCounted) {
  NewRun();
  ASSERT_EQ(Ex().Gold(), 50);
  EXPECT_FALSE(RoleUtils::CheckAndChangeGold(51));
  EXPECT_EQ(Ex().Gold(), 50);
  EXPECT_TRUE(RoleUtils::CheckAndChangeGold(50));
  EXPECT_EQ(Ex().Gold(), 0);
  EXPECT_TRUE(RoleUtils::CheckGold(0));
  RoleUtils::AddGold(7, false);
  EXPECT_EQ(Ex().Gold(), 7);
  // Spending is not taken off: 50 at the start plus 7 gained is 57, although 50 were spent in
  // between.
  EXPECT_EQ(Ex().AnaData->MoneyGet, (std::vector<int>{57, 0}));  // starts from the gold held
  // One for the 50 spent and one for the 7 gained; the refused call and the plain check raise
  // none.
  EXPECT_EQ(Count("UpdateGold"), 2);
}

TEST_F(RoleTest, MoneyAndSoulGoThroughTheirSetters) {
  NewRun();
  RoleUtils::AddMoney(30);
  EXPECT_EQ(GameData::Player()->Money(), 30);
  EXPECT_EQ(Ex().AnaData->MoneyGet[1], 30);
  EXPECT_EQ(Count("UpdateMoney"), 1);
  EXPECT_TRUE(Logged("当前货币:30"));
  // 80 goes past the gauge of 50 and is cut to it. From there 50 - 70 would be -20, which stops at
  // 0.
  RoleUtils::AddSoul(80);
  EXPECT_EQ(Ex().Soul(), 50);
  RoleUtils::AddSoul(-70);
  EXPECT_EQ(Ex().Soul(), 0);
}

}  // namespace
}  // namespace pelto::test
