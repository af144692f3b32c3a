// Layer generation and the grid lookups, in-process on variants of the
// fixture tables.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "InProcessBattle.h"
#include "battle/BattleData.h"
#include "battle/BattleUtil.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "platform/WorldPtr.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {
namespace fs = std::filesystem;

// battle-basic with layer 1 drawing one type-2 element and asking for three
// type-1 elements of which the table has two.
class LayerGeneration : public InProcessBattle {
 protected:
  // Called from the base SetUp, when the dir member already exists. It copies the fixture into dir
  // and changes the copies, so the shared tables stay as they are.
  std::string ConfigDir() override {
    for (auto& f : fs::directory_iterator(test::Fixture("battle-basic"))) fs::copy(f.path(), dir.Path());
    // Opening the stream truncates the copied table, and the temporary closes at the end of the
    // statement, so the file is complete before the game loads it.
    std::ofstream(dir.Path() + "/battle.json")
        << R"([{"id":1,"moncount":3,"hardcount":1,"bosscount":0,"ele2":[1,1],"ele3":[0,0],"ele5":[0,0],"elecount":4,"treacount":1},
              {"id":2,"moncount":1,"hardcount":0,"bosscount":0,"ele2":[1,1],"ele3":[0,0],"ele5":[0,0],"elecount":1,"treacount":1}])";
    std::ifstream in(dir.Path() + "/element.json");
    // The whole text is read before the same file is opened for writing, which would empty it.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The last bracket closes the outer array. The new row goes in before it and starts with a
    // comma, so the table must already hold at least one row.
    text.insert(text.rfind(']'), R"(, {"id": 20, "name": "Rune", "usetype": 0, "type": 2, "hidetype": 0, "vars": [],
                                     "layer": [1, 9], "rate": 5, "opentype": 0})");
    std::ofstream(dir.Path() + "/element.json") << text;
    return dir.Path();
  }

  // Replaces the layer that the run's start made. The shop rate is set first because the build
  // reads it and writes it back, and the new data is installed before Build so that whatever goes
  // through BattleMgr sees this layer.
  WorldPtr<BattleData> Build(int layer, int shopRate) {
    role->Exdata->ShopRate = shopRate;
    auto b = MakeWorldPtr<BattleData>();
    b->BattleLayer = layer;
    BattleMgr::Inst().Bdata = b;
    b->Build();
    return b;
  }

  // Counts the elements by id. Indexing the result with an id that was not drawn gives 0, so tests
  // can ask for absent elements directly.
  static std::map<int, int> Ids(const BattleData& b) {
    std::map<int, int> n;
    for (auto& e : b.EleList) ++n[e->UnitId];
    return n;
  }

  test::TempDir dir;
};

TEST_F(LayerGeneration, TheDrawsFollowTheLayerRow) {
  // The counts must hold whatever is drawn, and fixed seeds make a failure repeatable.
  for (int seed = 1; seed <= 20; ++seed) {
    RandomUtil::Seed(seed);
    auto b = Build(1, 0);
    std::map<int, int> ids = Ids(*b);
    EXPECT_EQ(ids[1], 1);  // the closed exit, always
    EXPECT_EQ(ids[20], 1);
    // Three type-1 elements asked for, two in the table: each drawn once.
    EXPECT_EQ(ids[4], 1);
    EXPECT_EQ(ids[5], 1);
    // The exit, one type-2 element and the two type-1 elements: 1 + 1 + 2 = 4. The third type-1
    // element asked for is dropped, not drawn twice.
    EXPECT_EQ(b->EleList.size(), 4u);
    // Two rats and one ogre, rats first.
    ASSERT_EQ(b->MonList.size(), 3u);
    EXPECT_EQ(b->MonList[0]->UnitId, 1);
    EXPECT_EQ(b->MonList[1]->UnitId, 1);
    EXPECT_EQ(b->MonList[2]->UnitId, 2);
    // Integer division: 1 / 3 is 0, so the expected reward is 10.
    EXPECT_EQ(b->rewardGold, 1 / 3 + 10);
  }
}

// Layer 2 has an elecount of 1, and its one type-2 element already uses that up, which leaves 0
// for type 1; one is placed all the same.
TEST_F(LayerGeneration, ALayerWhoseTypedCountsFillElecountStillGetsOneTypeOneElement) {
  auto b = Build(2, 0);
  std::map<int, int> ids = Ids(*b);
  EXPECT_EQ(ids[20], 1);
  // Which of the two is drawn depends on the seed, so only their sum is fixed.
  EXPECT_EQ(ids[4] + ids[5], 1);
}

TEST_F(LayerGeneration, UnitsStandOnDistinctClosedCellsAndNothingIsShown) {
  auto b = Build(1, 0);
  std::vector<int> cells;
  for (auto& e : b->EleList) cells.push_back(e->PosIndex);
  for (auto& m : b->MonList) cells.push_back(m->PosIndex);
  std::sort(cells.begin(), cells.end());
  // After sorting, equal cells are neighbours, so unique returns the end only if no two units
  // share a cell.
  EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());
  for (int c : cells) EXPECT_TRUE(c >= 0 && c < 16);
  EXPECT_EQ(b->CloseList.size(), 16u);
  for (auto& e : b->EleList) EXPECT_FALSE(e->IsShow);
  for (auto& m : b->MonList) EXPECT_FALSE(m->IsShow);
  EXPECT_TRUE(BattleUtil::GetOpenAndIsNullGrids().empty());
}

// The rate before the build, whether a shop (element 401) must appear, and the rate the build must
// leave behind.
struct ShopCase {
  int rate;
  bool shop;
  int rateAfter;
};

class ShopChance : public LayerGeneration, public testing::WithParamInterface<ShopCase> {};

// A shop appears when a draw from 0 to 99 is below the rate, so 100 always gives one. Placing it
// sets the rate to 0; going without raises it, here from 0 to 20.
TEST_P(ShopChance, AShopIsPlacedBelowTheRateAndResetsIt) {
  auto b = Build(1, GetParam().rate);
  EXPECT_EQ(Ids(*b)[401], GetParam().shop ? 1 : 0);
  EXPECT_EQ(role->Exdata->ShopRate, GetParam().rateAfter);
}

INSTANTIATE_TEST_SUITE_P(Rates, ShopChance,
                         testing::Values(ShopCase{0, false, 20},  // the draw 0-99 is never below 0
                                         ShopCase{100, true, 0}));

TEST_F(LayerGeneration, AfterAShopTheNextLayerHasNoneAndTheRateGrowsAgain) {
  auto first = Build(1, 100);
  EXPECT_EQ(Ids(*first)[401], 1);
  // Feeds back the rate the first build left, which is 0, so this build cannot place a shop and
  // ends at 20.
  auto second = Build(1, role->Exdata->ShopRate);
  EXPECT_EQ(Ids(*second)[401], 0);
  EXPECT_EQ(role->Exdata->ShopRate, 20);
}

TEST_F(LayerGeneration, LookupsFindUnitsByCellAndUidUntilTheyLeave) {
  auto& b = *BattleMgr::Inst().Bdata;
  auto mon = b.MonList[0];
  EXPECT_EQ(BattleUtil::GetBattleUnitByUid(mon->Uid), mon);
  EXPECT_EQ(BattleUtil::GetBattleUnitByIndex(mon->PosIndex), mon);
  EXPECT_EQ(BattleUtil::GetUnitDataByIndex(mon->PosIndex), mon);
  EXPECT_EQ(BattleUtil::GetBattleUnitByUid(role->Uid), role);
  // The role stands on no cell and is looked up by index -1.
  EXPECT_EQ(BattleUtil::GetBattleUnitByIndex(-1), role);
  auto ele = b.EleList[0];
  EXPECT_EQ(BattleUtil::GetUnitDataByIndex(ele->PosIndex), ele);
  EXPECT_EQ(BattleUtil::GetBattleUnitByIndex(ele->PosIndex), nullptr);  // elements are not battle units
  // The death is set by hand, without a hit. The test's own pointer keeps the monster readable
  // after it leaves the layer, so its uid and cell can still be looked up.
  mon->Attr.IsDead = true;
  b.KillMonster(mon);
  EXPECT_EQ(BattleUtil::GetBattleUnitByUid(mon->Uid), nullptr);
  EXPECT_EQ(BattleUtil::GetUnitDataByIndex(mon->PosIndex), nullptr);
}

}  // namespace
}  // namespace pelto
