// Tables that cannot serve a layer, and commands that cannot run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BattlePlay.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;

struct BrokenTable {
  const char* name;
  const char* file;
  // Replaces the whole fixture file, so it must hold every row the case still needs.
  const char* json;
  // The difficulty passed to newrun; the last case needs level 2 to reach its gap.
  int level;
  const char* table;  // the table the error line names
};

class BrokenLayer : public testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenLayer, TheBattleRefusesToStartWithOneErrorLineNamingTableAndLayer) {
  const BrokenTable& c = GetParam();
  TempDir dir;
  // Each case changes its own copy, so the shared fixture stays as it is. The copy comes first
  // because the next line overwrites one of the copied files; the temporary stream closes at the
  // end of that statement, before the driver reads the file.
  for (auto& f : fs::directory_iterator(Fixture("battle-basic"))) fs::copy(f.path(), dir.Path());
  std::ofstream(dir.Path() + "/" + c.file) << c.json;
  DriverResult r = RunDriver("seed 1\nnewrun 1 " + std::to_string(c.level) + "\nstate\n", {"--config", dir.Path()});
  EXPECT_EQ(r.exitCode, 2);
  ASSERT_EQ(r.lines.size(), 1u) << r.out;
  std::string error = r.lines[0]["error"];
  EXPECT_NE(error.find("layer 1"), std::string::npos) << error;
  EXPECT_NE(error.find(std::string("table ") + c.table), std::string::npos) << error;
  EXPECT_EQ(r.lines[0]["line"], 2);
}

// The table named in the error is the one that cannot deliver, which may differ from the file that
// was changed: battle.json asks for one boss, but the monster table has none to give. In the
// second case 14 monsters, 2 gold piles and the exit make 17 units for 16 cells. In the third the
// only row has id 2 while layer 1 is being started.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenLayer,
    testing::Values(
        BrokenTable{
            "no_boss_monster", "battle.json",
            R"([{"id":1,"moncount":2,"hardcount":0,"bosscount":1,"ele2":[0,0],"ele3":[0,0],"ele5":[0,0],"elecount":1,"treacount":1}])",
            0, "monster"},
        BrokenTable{
            "more_than_16_units", "battle.json",
            R"([{"id":1,"moncount":14,"hardcount":0,"bosscount":0,"ele2":[0,0],"ele3":[0,0],"ele5":[0,0],"elecount":2,"treacount":1}])",
            0, "battle"},
        BrokenTable{
            "no_row_for_the_layer", "battle.json",
            R"([{"id":2,"moncount":1,"hardcount":0,"bosscount":0,"ele2":[0,0],"ele3":[0,0],"ele5":[0,0],"elecount":1,"treacount":1}])",
            0, "battle"},
        BrokenTable{
            "no_closed_exit", "element.json",
            R"([{"id":3,"name":"Door","usetype":2,"type":4,"hidetype":0,"vars":[],"layer":[0,0],"rate":0,"opentype":1},
                        {"id":4,"name":"Gold","usetype":4,"type":1,"hidetype":1,"vars":[5],"layer":[1,99],"rate":10,"opentype":1}])",
            0, "element"},
        BrokenTable{"no_map_skill_on_the_highest_level", "Skill.json",
                    R"([{"id":1001,"name":"Cut","tempid":106,"parm":[5],"lvparm":[8],"tickBy":0,"contick":0},
                        {"id":3001,"name":"Purse","tempid":105,"parm":[1],"tickBy":13,"contick":0},
                        {"id":9001,"name":"Bite","tempid":9999,"parm":[],"tickBy":0,"contick":0}])",
                    2, "Skill"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the limit from the 17-unit case above: one monster fewer and the battle must
// start.
TEST(BrokenLayer, SixteenUnitsStillFit) {
  TempDir dir;
  for (auto& f : fs::directory_iterator(Fixture("battle-basic"))) fs::copy(f.path(), dir.Path());
  // The exit, two gold piles and 13 monsters: every cell taken.
  std::ofstream(dir.Path() + "/battle.json")
      << R"([{"id":1,"moncount":13,"hardcount":0,"bosscount":0,"ele2":[0,0],"ele3":[0,0],"ele5":[0,0],"elecount":2,"treacount":1}])";
  DriverResult r = RunDriver("seed 1\nnewrun 1 0\nrun\nstate\n", {"--config", dir.Path()});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  J s = r.LastState();
  // A set merges repeats, so a size of 16 proves that no two units share a cell as well as that
  // all of them were placed.
  std::set<int> cells;
  for (auto& m : s["monsters"]) cells.insert(m["cell"].get<int>());
  for (auto& e : s["elements"]) cells.insert(e["cell"].get<int>());
  EXPECT_EQ(cells.size(), 16u);
}

struct BadCommand {
  const char* name;
  const char* script;
};

class BadCommands : public testing::TestWithParam<BadCommand> {};

TEST_P(BadCommands, PrintAnErrorLineAndExitWithOne) {
  DriverResult r = RunDriver(GetParam().script, {"--config", Fixture("battle-basic")});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  // Guards the back() below, which must not be called on an empty vector. Only the last line is
  // checked, so commands before the bad one may print.
  ASSERT_FALSE(r.lines.empty());
  EXPECT_TRUE(r.lines.back().contains("error")) << r.out;
}

// Several values sit just past the valid range: tap 16 follows cells 0 to 15, and play 3 follows
// the indexes 0 to 2 of a three-card hand. The commands before the bad one matter too, since tap
// and gold are also tried with no run started.
INSTANTIATE_TEST_SUITE_P(Commands, BadCommands,
                         testing::Values(BadCommand{"tap_off_the_grid", "newrun 1 0\nrun\ntap 16\n"},
                                         BadCommand{"tap_not_a_number", "newrun 1 0\nrun\ntap x\n"},
                                         BadCommand{"tap_without_a_battle", "tap 3\n"},
                                         BadCommand{"play_past_the_hand", "newrun 1 0\nrun\nplay 3 0\n"},
                                         BadCommand{"unknown_role", "newrun 99 0\n"},
                                         BadCommand{"difficulty_out_of_range", "newrun 1 3\n"},
                                         BadCommand{"newrun_bad_flag", "newrun 1 0 extra\n"},
                                         BadCommand{"unknown_card", "newrun 1 0\ngive card 9999\n"},
                                         BadCommand{"give_what", "newrun 1 0\ngive box 1\n"},
                                         BadCommand{"gold_without_a_run", "gold 5\n"},
                                         BadCommand{"attr_missing_value", "newrun 1 0\nattr 3\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoodCommands, SetUpCommandsChangeWhatTheyName) {
  // The endturn and run come after the set-up commands, so the values must also survive a turn
  // change, not just be stored.
  DriverResult r = RunDriver(
      "seed 2\nnewrun 1 0\nrun\ngold 77\nsoul 9\nmoney 300\nattr 3 4\ngive card 102\n"
      "give treasure 2\nlongpress 3\nendturn\nrun\nstate\n",
      {"--config", Fixture("battle-basic")});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  J s = r.LastState();
  EXPECT_EQ(s["money"], 300);
  EXPECT_EQ(s["role"]["soul"], 9);
  EXPECT_EQ(s["role"]["atk"], 4);
  EXPECT_EQ(s["role"]["gold"], 77);
  // A given card goes to the end of the deck. Treasure 2 likewise lands behind treasure 1, which
  // the run has without the script giving it.
  EXPECT_EQ(s["deck"].back(), 102);
  EXPECT_EQ(Ints(s["treasures"]), (std::vector<int>{1, 2}));
  // Set-up commands, the long press and the end of the turn must all stay silent.
  EXPECT_EQ(r.lines.size(), 1u);  // only the state line
}

}  // namespace
}  // namespace pelto::test
