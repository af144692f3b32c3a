/*
 * Checks the state of a run behind Ex(): the soul and its gauge, the setters and their events,
 * what the role's row and the card table fill in, kill skills, the shop rate, and the treasures
 * held, offered and priced. RunStateTest cases start a run with NewRun, and many clear the events
 * before the step they count. The expected numbers come from the fixture tables, so a change to
 * those tables has to be followed here. Two small fixtures at the end cover run operations without
 * a run, and a run without a battle.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "UnitsTestBase.h"
#include "abilities/KillSkillData.h"
#include "items/CardData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/WorldPtr.h"
#include "profile/GameAnaData.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/MonsterData.h"
#include "units/RoleUtils.h"

namespace pelto::test {
namespace {

class RunStateTest : public UnitsTest {
 protected:
  static std::vector<int> Ids(const std::vector<WorldPtr<CardData>>& cards) {
    std::vector<int> ids;
    for (auto& c : cards) ids.push_back(c->CardId);
    return ids;
  }
};

// The soul goes to start, then to set, which is the step under test. events is the number of
// ChangeSoul events that second step alone raises.
struct SoulCase {
  int start, set, expect, events;
};

TEST_F(RunStateTest, SoulIsClampedToTheGaugeAndAnUnchangedValueIsSilent) {
  // Whether a value is unchanged is decided before clamping: asking for 60 at a full 50 ends at 50
  // and still raises the event, while asking for 50 there is silent.
  const SoulCase cases[] = {
      {0, 30, 30, 1}, {30, -5, 0, 1}, {0, 80, 50, 1}, {20, 20, 20, 0}, {50, 60, 50, 1}, {50, 50, 50, 0},
  };
  NewRun();
  for (const auto& c : cases) {
    Ex().SetSoul(c.start);
    // Cleared after the start value is in place, so that setting it up is not counted.
    events.clear();
    Ex().SetSoul(c.set);
    EXPECT_EQ(Ex().Soul(), c.expect) << c.start << " -> " << c.set;
    EXPECT_EQ(Count("ChangeSoul"), c.events) << c.start << " -> " << c.set;
  }
}

TEST_F(RunStateTest, TheGaugeIsAtLeastTenAndPullsTheSoulDown) {
  NewRun();
  Ex().SetSoul(30);
  events.clear();
  Ex().SetSoulMax(20);
  EXPECT_EQ(Ex().SoulMax(), 20);
  EXPECT_EQ(Ex().Soul(), 20);
  // Lowering the gauge below the soul raises the event twice in one call, so listeners must cope
  // with hearing it again.
  EXPECT_EQ(Count("ChangeSoul"), 2);
  events.clear();
  // 4 is under the minimum and becomes 10, and the soul, at 20, is pulled down to the raised value
  // rather than to 4.
  Ex().SetSoulMax(4);
  EXPECT_EQ(Ex().SoulMax(), 10);
  EXPECT_EQ(Ex().Soul(), 10);
  // A larger gauge does not give back the soul that was cut off.
  Ex().SetSoulMax(60);
  EXPECT_EQ(Ex().Soul(), 10);
}

TEST_F(RunStateTest, ValueSettersRaiseTheirEvents) {
  NewRun();
  std::vector<int> ids;
  // Added after NewRun, which draws an id of its own that might otherwise end up in the list. The
  // event carries the new id as an int.
  EventCenter::Inst().AddEventListener("ChangeKillSkillId", GEventCallBack(this, 4, [&](const GEvent& e) {
                                         ids.push_back(*e.Param<int>());
                                       }));
  Ex().SetGold(-3);  // not clamped
  Ex().SetScore(12);
  Ex().SetNextKillId(2);
  EXPECT_EQ(Ex().Gold(), -3);
  EXPECT_EQ(Ex().Score(), 12);
  EXPECT_EQ(Ex().NextKillId(), 2);
  EXPECT_EQ(Count("UpdateGold"), 1);
  EXPECT_EQ(Count("ScoreChange"), 1);
  EXPECT_EQ(ids, std::vector<int>{2});
}

TEST_F(RunStateTest, InitFillsTheRunFromTheRolesRow) {
  NewRun(1);
  EXPECT_EQ(Ex().CardGetNum, 3);
  EXPECT_EQ(Ex().EndHpNum, 3);
  EXPECT_EQ(Ex().SoulMax(), 50);
  EXPECT_EQ(Ex().Gold(), 50);
  EXPECT_EQ(Ex().RebornCount, 1);
  EXPECT_EQ(Ex().ShopRate, 0);
  EXPECT_EQ(Ex().ShopRateAdd, 20);
  EXPECT_EQ(Ex().UseCardSoul, 1);
  // skill [101, 3, 102, 2, 103]: pairs in order, the unpaired 103 ignored.
  EXPECT_EQ(Ids(Ex().AllCardList), (std::vector<int>{101, 101, 101, 102, 102}));
  EXPECT_EQ(Ids(Ex().UnUseCardList), (std::vector<int>{101, 101, 101, 102, 102}));
  EXPECT_TRUE(Ex().HandCardList.empty());
  // card.num copies in table order; the starting deck uses none of them.
  EXPECT_EQ(Ex().CardIdPool, (std::vector<int>{101, 101, 102, 103, 103, 103}));
  ASSERT_EQ(Ex().TreasureList.size(), 1u);
  EXPECT_EQ(Ex().TreasureList[0]->TreasureId, 1);
  EXPECT_EQ(Ex().AnaData->CardNum, 5);
  EXPECT_EQ(Ex().AnaData->TreasureNum, 1);
  EXPECT_EQ(Ex().AnaData->MaxLayer, 1);
  EXPECT_EQ(Ex().AnaData->MonKills, (std::vector<int>{0, 0, 0}));
  EXPECT_NE(Ex().NextKillId(), 4);  // drawn away from the construction value

  NewRun(2);
  EXPECT_EQ(Ex().CardGetNum, 2);
  EXPECT_EQ(Ex().EndHpNum, 0);
  EXPECT_EQ(Ex().SoulMax(), 10);  // the row's 4 is raised to the minimum
}

// The pool a run starts with follows the card table as last read: a table
// read anew, here with other counts, gives the next run its own.
TEST_F(RunStateTest, TheStartingPoolFollowsTheCardTableReadAnew) {
  NewRun(1);
  ASSERT_EQ(Ex().CardIdPool, (std::vector<int>{101, 101, 102, 103, 103, 103}));
  // A second run from unchanged tables must start with the same pool; otherwise the first run
  // would have altered what the next one is built from.
  NewRun(1);
  ASSERT_EQ(Ex().CardIdPool, (std::vector<int>{101, 101, 102, 103, 103, 103})) << "a second run";

  // The edit is made on a copy of all the tables, so the shared fixture stays as it is and the
  // other tables are still found next to card.json.
  TempDir tables;
  for (const auto& file : std::filesystem::directory_iterator(Fixture("units-basic")))
    std::filesystem::copy(file.path(), tables.Path() + "/" + file.path().filename().string());
  nlohmann::ordered_json cards = nlohmann::ordered_json::parse(std::ifstream(tables.Path() + "/card.json"));
  for (auto& row : cards) {
    // With no copies 101 drops out of the pool, and 1200, which had none before, gets two. That
    // gives 102 once, 103 three times and 1200 twice, in table order.
    if (row["id"] == 101) row["num"] = 0;
    if (row["id"] == 1200) row["num"] = 2;
  }
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tables are read again.
  std::ofstream(tables.Path() + "/card.json") << cards.dump();
  platform::Assets::Inst().SetConfigOverride(tables.Path());
  // The two runs above have already read the old tables. The reset comes after the new folder is
  // set, so that the next run reads its cards from there.
  ConfigManager::Registered().ResetForTests();

  NewRun(1);
  EXPECT_EQ(Ex().CardIdPool, (std::vector<int>{102, 103, 103, 103, 1200, 1200}));
}

TEST_F(RunStateTest, ANewKillSkillIdIsNeverTheOneItReplaces) {
  NewRun();
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    int before = Ex().NextKillId();
    Ex().RandomKillSkillId();
    // Only the id just replaced is ruled out, so an older one may come back. Over 200 draws all
    // four ids are as good as certain to turn up.
    EXPECT_NE(Ex().NextKillId(), before);
    seen.insert(Ex().NextKillId());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(RunStateTest, EndingTheKillSkillDrawsANewIdAndEmptiesTheGauge) {
  NewRun();
  Ex().SetSoul(40);
  int before = Ex().NextKillId();
  // No kill skill was started in this case; ending still draws a new id and empties the gauge.
  Ex().EndKillSkill();
  EXPECT_FALSE(Ex().KillSkill);
  EXPECT_EQ(Ex().Soul(), 0);
  EXPECT_NE(Ex().NextKillId(), before);
}

TEST_F(RunStateTest, StrikingTheKillSkillStartsTheWaitingOneAndEmptiesTheGauge) {
  NewRun();
  AttachBattle();
  // Replaces the random id drawn when the run began, so that the skill's id and tick count can be
  // checked against a known row.
  Ex().SetNextKillId(2);
  Ex().SetSoul(50);
  Ex().StrikeKillSkill();
  ASSERT_TRUE(Ex().KillSkill);
  EXPECT_EQ(Ex().KillSkill->SkillId, 2);
  EXPECT_EQ(Ex().KillSkill->TickCount(), 3);  // the row's K0, no role bonus
  EXPECT_EQ(Ex().Soul(), 0);
  EXPECT_EQ(Ex().NextKillId(), 2);  // a new id is drawn only when it ends
}

TEST_F(RunStateTest, ShopRateGrowsByItsStep) {
  NewRun();
  Ex().AddShopRate();
  Ex().ShopRateAdd = 35;
  Ex().AddShopRate();
  // The step is read at each call: 0 + 20, then 35 after the change, makes 55.
  EXPECT_EQ(Ex().ShopRate, 55);
}

TEST_F(RunStateTest, TheSameTreasureIsNeverHeldTwice) {
  NewRun();
  events.clear();
  // A new object with an id already held. Adding compares ids, so it is refused with a log line,
  // and neither the count nor the event follows. Removal, further down, compares objects instead.
  RoleExUtils::AddTreasure(TreasureData::CreateById(1));
  EXPECT_EQ(Ex().TreasureList.size(), 1u);
  EXPECT_EQ(Ex().AnaData->TreasureNum, 1);
  EXPECT_EQ(Count("ChangeTreasure"), 0);
  EXPECT_TRUE(Logged("不可以获取同样的宝物"));

  RoleExUtils::AddTreasure(TreasureData::CreateById(2));
  EXPECT_EQ(Ex().TreasureList.size(), 2u);
  EXPECT_EQ(Ex().AnaData->TreasureNum, 2);
  EXPECT_EQ(Count("ChangeTreasure"), 1);
  EXPECT_EQ(RoleExUtils::GetTreasureById(2), Ex().TreasureList[1]);
  EXPECT_EQ(RoleExUtils::GetTreasureById(9), nullptr);

  events.clear();
  RoleExUtils::RemoveTreasure(TreasureData::CreateById(2));  // an equal id, but not the held object
  EXPECT_EQ(Ex().TreasureList.size(), 2u);
  EXPECT_EQ(Count("ChangeTreasure"), 0);
  RoleExUtils::RemoveTreasure(Ex().TreasureList[1]);
  EXPECT_EQ(Ex().TreasureList.size(), 1u);
  EXPECT_EQ(Count("ChangeTreasure"), 1);
}

// One request for a random treasure: layer is the deepest one allowed, removelist holds ids to
// leave out besides those held, and source must match the treasure's own. Layer 5 with {2, 6} left
// out and source 1 can give only 4.
struct OfferCase {
  int layer;
  std::vector<int> removelist;
  int source;
  std::set<int> expect;  // empty: -1
};

// Treasures: 1 held; 2 layer 1; 3 layer 0 (never); 4 layer 5; 5 source 2; 6 layer 2.
TEST_F(RunStateTest, RandomTreasuresSkipHeldNeverOfferedAndDeeperOnes) {
  const OfferCase cases[] = {
      {1, {}, 1, {2}}, {2, {}, 1, {2, 6}}, {5, {}, 1, {2, 4, 6}}, {5, {2, 6}, 1, {4}}, {9, {}, 2, {5}}, {1, {2}, 1, {}},
  };
  NewRun();
  for (const auto& c : cases) {
    std::set<int> seen;
    // At most three ids can come up, so 60 draws practically always show them all. The comparison
    // then catches a wrong id as well as a missing one.
    for (int i = 0; i < 60; ++i) seen.insert(RoleExUtils::GetRandomTreasure(c.layer, &c.removelist, c.source));
    std::set<int> expect = c.expect.empty() ? std::set<int>{-1} : c.expect;
    EXPECT_EQ(seen, expect) << "layer " << c.layer;
  }
  logs();
  // A null list leaves nothing out. At layer 1 that makes treasure 2 the one candidate, which is
  // the count in the log line; naming it in the list gives -1.
  RoleExUtils::GetRandomTreasure(1, nullptr, 1);
  EXPECT_TRUE(Logged("layer:1  idlist.count:1"));
  std::vector<int> all = {2};
  EXPECT_EQ(RoleExUtils::GetRandomTreasure(1, &all, 1), -1);
  EXPECT_TRUE(Logged("tip: No treasure left"));
}

TEST_F(RunStateTest, ShopPricesTakeTheDiscountWithIntegerDivision) {
  // The price is price x (100 - scale) / 100, rounded down: 10 x 67 / 100 gives 6, and a negative
  // scale raises it, 25 x 150 / 100 giving 37. Dividing before multiplying would turn 67 / 100
  // into 0.
  struct {
    int scale, price, expect;
  } cases[] = {{0, 25, 25}, {20, 25, 20}, {33, 10, 6}, {100, 40, 0}, {-50, 25, 37}};
  auto role = NewRun();
  for (const auto& c : cases) {
    role->Attr.SetAttr(AttrConst::ShopScale, c.scale, false);
    EXPECT_EQ(RoleExUtils::GetShopPrice(c.price), c.expect) << c.scale << " " << c.price;
  }
}

}  // namespace
}  // namespace pelto::test

namespace pelto::test {
namespace {

class NoRunTest : public UnitsTest {};

TEST_F(NoRunTest, RunOperationsWithoutARunAreRefusedAndLogged) {
  // The base fixture leaves Role null. The calls must then give a neutral answer: nothing, false,
  // 0, null or, for a shop price, the 30 passed in.
  ASSERT_FALSE(GameData::Player()->Role);
  RoleExUtils::PutCard();
  RoleExUtils::AddTreasure(TreasureData::CreateById(2));
  RoleExUtils::AddCardToPool(CardData::CreateById(101), true);
  RoleExUtils::RemoveAllHandCards(true);
  EXPECT_FALSE(RoleExUtils::AddHandCard(CardData::CreateById(101)));
  EXPECT_EQ(RoleExUtils::RemoveHandCardByType(-1), 0);
  EXPECT_EQ(RoleExUtils::GetTreasureById(1), nullptr);
  EXPECT_EQ(RoleExUtils::GetShopPrice(30), 30);
  RoleUtils::AddGold(5, false);
  // Even a cost of 0 is refused, though a run with no gold at all can pay it.
  EXPECT_FALSE(RoleUtils::CheckAndChangeGold(0));
  EXPECT_TRUE(Logged("no run in progress"));
}

}  // namespace
}  // namespace pelto::test

namespace pelto::test {
namespace {

class OutsideBattleTest : public UnitsTest {};

TEST_F(OutsideBattleTest, ARunAndItsMonstersCreateNoBattle) {
  // Checked at the start too, because a battle left over from an earlier case would make the last
  // check fail for the wrong reason.
  ASSERT_FALSE(BattleMgr::Exists());
  NewRun();
  RoleExUtils::AddCardToPool(CardData::CreateById(103), true);
  // The monster is created, placed, given an action count and hit, all outside a battle. If one of
  // these steps brought a battle into being, the last check would find it.
  auto mon = MakeWorldPtr<MonsterData>();
  mon->Create(1, 1);
  mon->SetPos(3);
  mon->SetCurAct(9);
  mon->OnHit(MakeWorldPtr<Damage>(-1, 0, 0));
  EXPECT_FALSE(BattleMgr::Exists());
}

}  // namespace
}  // namespace pelto::test
