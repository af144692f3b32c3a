// Battles played through the driver on small fixture tables.
#include <gtest/gtest.h>

#include "BattlePlay.h"

namespace pelto::test {
namespace {

// Turns a JSON array into a set, so the comparisons below ignore the order in which the driver
// lists cells.
std::set<int> Set(const J& list) {
  auto v = Ints(list);
  return {v.begin(), v.end()};
}

// Every open element next to a shown monster is locked, and nothing else is.
void ExpectLocks(const J& s) {
  std::set<int> closed = Set(s["closed"]);
  std::set<int> want;
  for (auto& e : s["elements"]) {
    int cell = e["cell"];
    // An element under a closed cell must not be locked, even beside a shown monster, so it is
    // skipped before the neighbours are looked at.
    if (closed.count(cell)) continue;
    for (auto& m : Shown(s)) {
      // A shown monster on cell 5 locks the open elements on 1, 6, 9 and 4. Shown() leaves out
      // dead monsters, so those lock nothing.
      auto four = UnitRangeUtils::GetFourGrids(m["cell"]);
      if (std::find(four.begin(), four.end(), cell) != four.end()) want.insert(cell);
    }
  }
  // Comparing the whole list also catches a locked cell that holds no element, which the check of
  // the elements' own flags below cannot see.
  EXPECT_EQ(Set(s["locked"]), want);
  for (auto& e : s["elements"]) EXPECT_EQ(e["locked"].get<bool>(), want.count(e["cell"].get<int>()) > 0) << e.dump();
}

class OpeningCells : public testing::TestWithParam<int> {};

TEST_P(OpeningCells, EachTapOpensTheCellAndItsClosedNeighbours) {
  BattlePlay play("battle-dense", GetParam());
  J s = play.State();
  ASSERT_EQ(s["step"], 3);
  EXPECT_EQ(s["closed"].size(), 16u);
  EXPECT_TRUE(s["locked"].empty());
  // Each tap must open at least the tapped cell, so 16 taps are enough. The bound ends the loop if
  // taps stop opening anything.
  for (int taps = 0; !s["closed"].empty(); ++taps) {
    ASSERT_LT(taps, 16);
    int cell = s["closed"][0];
    // Worked out from the state before the tap: on the full grid a tap on cell 0 opens 0, 1 and 4
    // and leaves 13 closed. Erasing a neighbour that is already open does nothing.
    std::set<int> want = Set(s["closed"]);
    want.erase(cell);
    for (int n : UnitRangeUtils::GetFourGrids(cell)) want.erase(n);
    play.Do("tap " + std::to_string(cell)).Do("run");
    J next = play.State();
    EXPECT_EQ(Set(next["closed"]), want) << "tap " << cell;
    for (auto& u : next["monsters"]) EXPECT_EQ(u["shown"].get<bool>(), !want.count(u["cell"].get<int>()));
    for (auto& u : next["elements"]) EXPECT_EQ(u["shown"].get<bool>(), !want.count(u["cell"].get<int>()));
    ExpectLocks(next);
    s = next;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, OpeningCells, testing::Values(1, 2, 3, 4));

TEST(BattleInput, ATapOnALockedCellIsRefusedWithItsLogLineAndATip) {
  // The layout depends on the seed, so this searches for one with a locked cell. Running out of
  // seeds fails the test instead of passing it with nothing checked.
  for (int seed = 1; seed < 20; ++seed) {
    BattlePlay play("battle-dense", seed);
    play.OpenAll();
    J s = play.State();
    if (s["locked"].empty()) continue;
    int cell = s["locked"][0];
    // The first logs command takes what was logged while the grid was opened, so the second reply
    // can be compared whole, text and order included.
    play.Do("logs").Do("tap " + std::to_string(cell)).Do("run").Do("logs").Do("state");
    DriverResult r = play.Run();
    ASSERT_EQ(r.exitCode, 0);
    auto logs = r.With("logs");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1]["logs"].dump(),
              R"([{"level":"info","text":"锁定的格子 不能操作"},{"level":"info","text":"tip: Locked by a monster"}])");
    J after = r.LastState();
    EXPECT_EQ(after["elements"], s["elements"]);
    EXPECT_EQ(after["role"], s["role"]);
    return;
  }
  FAIL() << "no seed gave a locked cell";
}

struct Refusal {
  // Becomes the suffix of the test name, where gtest accepts letters, digits and underscores.
  const char* name;
  const char* before;  // commands before the tap
};

class RefusedTaps : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedTaps, ATapOutsideAnIdleRoleTurnChangesNothingAndPrintsNothing) {
  BattlePlay play("battle-basic", 5);
  play.Do(GetParam().before);
  J before = play.State();
  // Something must still be playing at this frame, otherwise the taps would not meet the condition
  // under test. The step is printed to show where the frame count landed.
  ASSERT_TRUE(before["playing"].get<bool>()) << before["step"];
  play.Do("tap 5").Do("tap 10");
  DriverResult r = RunDriver(play.script + "state\n", play.args);
  ASSERT_EQ(r.exitCode, 0);
  // Nothing but the two state lines: the refused taps print nothing.
  DriverResult plain = RunDriver(play.script, play.args);
  EXPECT_EQ(plain.lines.size(), 0u);
  EXPECT_EQ(r.LastState()["closed"], before["closed"]);
}

// The frames are counted from the endturn command. When the length of an animation changes, pick
// these counts again: the playing check notices an idle moment, but not a different busy phase
// from the one in the name.
INSTANTIATE_TEST_SUITE_P(Moments, RefusedTaps,
                         testing::Values(Refusal{"end_of_round_playing", "endturn\nframes 10"},
                                         Refusal{"monsters_turn", "endturn\nframes 40"},
                                         Refusal{"round_end", "endturn\nframes 55"},
                                         Refusal{"card_draw", "endturn\nframes 70"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BattleInput, ATapWhileACardsHitPlaysIsIgnoredAndTheSameTapAfterwardsIsTaken) {
  BattlePlay play("battle-basic", 5);
  J s;
  for (int i = 0; i < 16; ++i) {  // open cells until a monster shows
    s = play.State();
    if (!Shown(s).empty()) break;
    play.Do("tap " + std::to_string(s["closed"][0].get<int>())).Do("run");
  }
  ASSERT_FALSE(Shown(s).empty());
  ASSERT_FALSE(s["closed"].empty());
  std::string tap = "tap " + std::to_string(s["closed"][0].get<int>());
  // Two frames leave the card's hit still playing when the tap arrives. The tap is kept as a
  // string so that the very same command can be sent again after the run.
  play.Do("play 0 " + std::to_string(Shown(s)[0]["cell"].get<int>())).Do("frames 2").Do(tap);
  J during = play.State();
  EXPECT_TRUE(during["playing"].get<bool>());
  EXPECT_EQ(during["closed"], s["closed"]);
  play.Do("run").Do(tap).Do("run");
  EXPECT_LT(play.State()["closed"].size(), s["closed"].size());
}

// The script is written out by hand because BattlePlay's constructor already ends with a run,
// which would play the banner to its end before the tap.
TEST(BattleInput, TapsDuringTheBattleStartAreIgnored) {
  // Before any frame has run the battle-start banner plays: the tap is lost.
  DriverResult r = RunDriver("seed 5\nnewrun 1 0\ntap 5\nrun\nstate\n", {"--config", Fixture("battle-basic")});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.LastState()["closed"].size(), 16u);
}

}  // namespace
}  // namespace pelto::test
