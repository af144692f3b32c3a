// BattleTick.Tick: the role first, then the layer's monsters by index.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FreshWorld.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleTick.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {
namespace {

// Checks whom BattleTick::Tick calls and in what order, using a role and monsters that only note
// their names in this shared list. The fixture puts the role in the player's profile and monsters
// a, b and c on the battle's list; a test dispatches one tick and compares the names. The list
// lives outside the world, so SetUp clears it for each test. The later cases check the ticker
// condition and typed access to a tick's subject without that fixture.
std::vector<std::string> visited;

class RecRole : public RoleData {
 public:
  void Tick(int, const WorldPtr<BattleUnitData>&, const TickObj&) override { visited.push_back("role"); }
};

// Notes its name, then runs onTick if one is set. The callback runs inside the pass, which lets a
// test change the monster list while it is being walked.
class RecMon : public MonsterData {
 public:
  explicit RecMon(std::string n) : name(std::move(n)) {}
  void Tick(int, const WorldPtr<BattleUnitData>&, const TickObj&) override {
    visited.push_back(name);
    if (onTick) onTick();
  }
  std::string name;
  std::function<void()> onTick;
};

class TickDispatch : public testing::Test {
  // Declared first, so it is built before the pointers below and destroyed after them.
  test::FreshWorld world_;

 protected:
  void SetUp() override {
    visited.clear();
    GameData::Player() = MakeWorldPtr<PlayerInfo>();
    GameData::Player()->Role = MakeWorldPtr<RecRole>();
    bdata = MakeWorldPtr<BattleData>();
    BattleMgr::Inst().Bdata = bdata;
    for (const char* n : {"a", "b", "c"}) {
      auto m = MakeWorldPtr<RecMon>(n);
      // The test keeps its own typed pointer, so a monster can still be reached after it is taken
      // off the battle's list.
      mons.push_back(m);
      bdata->MonList.push_back(m);
    }
  }
  // The monster must be on the list: erasing the end iterator is undefined.
  void Remove(const WorldPtr<MonsterData>& m) {
    auto& l = bdata->MonList;
    l.erase(std::find(l.begin(), l.end(), m));
  }

  WorldPtr<BattleData> bdata;
  std::vector<WorldPtr<RecMon>> mons;
};

TEST_F(TickDispatch, RoleFirstThenMonstersInListOrder) {
  BattleTick::Tick(BattleTick::Tick_RoundStart, nullptr);
  EXPECT_EQ(visited, (std::vector<std::string>{"role", "a", "b", "c"}));
}

// The pass walks by index. Monster a removes itself at index 0, b slides into its place, and the
// pass goes on to index 1, which is now c, so b misses this tick.
TEST_F(TickDispatch, AMonsterRemovedDuringThePassShiftsTheNextOneOutOfIt) {
  mons[0]->onTick = [&] { Remove(mons[0]); };
  BattleTick::Tick(BattleTick::Tick_Kill, mons[0], TickObj{WorldPtr<MonsterData>(mons[0])});
  EXPECT_EQ(visited, (std::vector<std::string>{"role", "a", "c"}));
}

// The list's length is read again as the pass goes on: d, added while b ticks, lands at index 3
// and is still reached.
TEST_F(TickDispatch, AMonsterAddedDuringThePassIsVisited) {
  auto d = MakeWorldPtr<RecMon>("d");
  mons[1]->onTick = [&] { bdata->MonList.push_back(d); };
  BattleTick::Tick(BattleTick::Tick_RoundEnd, nullptr);
  EXPECT_EQ(visited, (std::vector<std::string>{"role", "a", "b", "c", "d"}));
}

TEST_F(TickDispatch, OutsideABattleOnlyTheRoleTicks) {
  BattleMgr::Dipose();
  BattleTick::Tick(BattleTick::Tick_GetTreasure, nullptr);
  EXPECT_EQ(visited, (std::vector<std::string>{"role"}));
  EXPECT_FALSE(BattleMgr::Exists());  // the dispatch does not create a battle
}

// As the cases show, con 0 accepts a ticker other than the owner, con 1 needs an owner that is
// itself the ticker, and con 2 refuses even the owner.
struct Condition {
  int con;
  bool withSelf;
  bool tickerIsSelf;
  bool want;
};

class TickConditions : public testing::TestWithParam<Condition> {};

TEST_P(TickConditions, AllOrOnlyTheOwnerAsTicker) {
  auto self = MakeWorldPtr<RecMon>("s");
  auto other = MakeWorldPtr<RecMon>("o");
  const Condition& c = GetParam();
  WorldPtr<BattleUnitData> s = c.withSelf ? self : nullptr;
  // With tickerIsSelf set but no self, the ticker is null as well. Two nulls are equal, yet con 1
  // must still refuse them.
  WorldPtr<BattleUnitData> t = c.tickerIsSelf ? s : WorldPtr<BattleUnitData>(other);
  EXPECT_EQ(BattleTick::TickCondition(c.con, s, t), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickConditions,
                         testing::Values(Condition{0, true, false, true}, Condition{0, false, false, true},
                                         Condition{1, true, true, true}, Condition{1, true, false, false},
                                         Condition{1, false, true, false},  // no self: null ticker too
                                         Condition{2, true, true, false}));

// A tick's subject is a variant, holding a pointer or a plain int such as a cell. TickAs gives
// null when it holds another type, so a handler can test the result instead of checking the type
// first.
TEST(TickObjTest, TypedAccessGivesTheSubjectOrNull) {
  auto mon = MakeWorldPtr<MonsterData>();
  TickObj obj{mon};
  EXPECT_EQ(TickAs<MonsterData>(obj), mon);
  EXPECT_EQ(TickAs<Damage>(obj), nullptr);
  TickObj cell{7};
  EXPECT_EQ(std::get<int>(cell), 7);
  EXPECT_EQ(TickAs<MonsterData>(cell), nullptr);
}

}  // namespace
}  // namespace pelto
