// The language through the driver: the first start follows the system's
// locale, the settings' choice is kept, a switch in the middle of a battle
// leaves the run exactly as it was, and no text overflows its box in either
// language.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "DriverRun.h"

namespace pelto::test {
namespace {

using nlohmann::ordered_json;

// Runs command scripts through RunDriver and judges the lines that come back: With picks those
// holding a given key, in the order the script asked for them, and TextOf takes the i-th answer to
// a `text` command. Adding such a command to a script therefore shifts the indexes used after it.
// What must outlive a run goes through a shared --data folder, and runs that are to be compared
// get the same --seed.
std::string TextOf(const DriverResult& r, std::size_t i) { return r.With("text").at(i)["text"]; }

TEST(LanguageFlowTest, TheFirstStartFollowsTheLocaleAndTheSettingsChoiceIsKept) {
  struct Case {
    std::vector<std::string> locale;
    std::string newGame, name;
  };
  const Case cases[] = {
      {{}, "New Game", "Nameless Wanderer"},
      {{"--locale", "C"}, "New Game", "Nameless Wanderer"},
      {{"--locale", "zh_CN.UTF-8"}, "新的冒险", "无名旅人"},
      {{"--locale", "zh_TW"}, "新的冒险", "无名旅人"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newGame + (c.locale.empty() ? "" : " " + c.locale[1]));
    DriverResult r = RunDriver("text Main newgame\nstate\n", c.locale);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(TextOf(r, 0), c.newGame);
    EXPECT_EQ(r.LastState()["profile"]["name"], c.name);
  }

  // English chosen in the settings of a Chinese system stays English in the next process.
  TempDir data;
  // Both runs get this same list: the shared data folder carries the choice over, and the Chinese
  // locale shows that a stored choice outranks the system's.
  std::vector<std::string> zh{"--locale", "zh_CN.UTF-8", "--data", data.Path()};
  DriverResult choose = RunDriver(
      "click Main set\nframes 12\ntext Set langlabel\nclick Set lang0\nframes 12\ntext Set langlabel\n"
      "text Main newgame\nstate\nsave\n",
      zh);
  ASSERT_EQ(choose.exitCode, 0) << choose.out;
  // The three answers follow the script: the label before the click on lang0, the label after it,
  // then the menu's button.
  EXPECT_EQ(TextOf(choose, 0), "语言");
  EXPECT_EQ(TextOf(choose, 1), "Language") << "the settings are built again in the new language";
  EXPECT_EQ(TextOf(choose, 2), "New Game") << "and so is the menu under them";
  // The list runs from the bottom screen to the top one, so the settings are still open over the
  // menu after the rebuild.
  EXPECT_EQ(choose.LastState()["screen"], ordered_json::parse(R"(["Main","Set"])"));
  EXPECT_EQ(choose.LastState()["profile"]["name"], "Nameless Wanderer") << "the default name follows";
  DriverResult next = RunDriver("text Main newgame\nstate\n", zh);
  ASSERT_EQ(next.exitCode, 0) << next.out;
  EXPECT_EQ(TextOf(next, 0), "New Game");
  EXPECT_EQ(next.LastState()["profile"]["name"], "Nameless Wanderer");
}

// The first state follows a click on the settings' Chinese button, the second the driver's own
// `lang en` command, so both ways of switching must rename a player who still has the default
// name.
TEST(LanguageFlowTest, TheDefaultNameFollowsTheLanguageTheSettingsPick) {
  DriverResult r = RunDriver("click Main set\nframes 12\nclick Set lang1\nframes 12\nstate\nlang en\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["profile"]["name"], "无名旅人");
  EXPECT_EQ(states[1]["profile"]["name"], "Nameless Wanderer");
}

// The state lines of a run, with the player's name left out (the one thing a
// language changes in them).
std::vector<ordered_json> RunStates(const DriverResult& r) {
  std::vector<ordered_json> out = r.With("screen");
  // Everything but the name stays in the comparison, so a member added to the state line later is
  // covered without a change here.
  for (auto& s : out) s["profile"].erase("name");
  return out;
}

// Two runs with the same seed play the same commands, one of them with a switch to Chinese in
// between. The plain run prints three states and the switched one four, the extra one coming
// straight after the switch.
TEST(LanguageFlowTest, SwitchingInTheMiddleOfABattleLeavesTheRunAsItWas) {
  const std::string before = "newrun 4 1\nrun\ntap 5\nrun\nplay 0 5\nrun\nstate\n";
  const std::string after = "play 0 5\nrun\nendturn\nrun\nstate\nplay 0 6\nrun\nendturn\nrun\nstate\n";
  DriverResult plain = RunDriver(before + after, {"--seed", "11"});
  DriverResult switched = RunDriver(before + "lang zh\nstate\ntext Battle down/cardbtn/title\n" + after +
                                        "lang en\ntext Battle down/cardbtn/title\n",
                                    {"--seed", "11"});
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  ASSERT_EQ(switched.exitCode, 0) << switched.out;
  std::vector<ordered_json> a = RunStates(plain), b = RunStates(switched);
  ASSERT_EQ(b.size(), 4u);
  // Entry 0 was printed just before the switch and entry 1 just after it, with no game command
  // between them.
  EXPECT_EQ(b[1], b[0]) << "the switch itself changes no member, the battle screen's view included";
  // Without the extra state the two lists line up at three entries; this has to come after the
  // check that reads b[1].
  b.erase(b.begin() + 1);
  EXPECT_EQ(a, b) << "the run goes on exactly as without the switch";
  EXPECT_EQ(switched.With("screen")[1]["screen"], ordered_json::parse(R"(["Battle"])"));
  // The first title was read while Chinese was set, the second after the closing `lang en`.
  EXPECT_EQ(TextOf(switched, 0), "结束回合");
  EXPECT_EQ(TextOf(switched, 1), "End Round");
}

TEST(LanguageFlowTest, FromTheBattlesMenuTheSwitchRebuildsTheBattleAndItsHints) {
  // The battle's first hints are on screen; the gear's menu opens the settings over them.
  DriverResult r = RunDriver(
      "newrun 1 0\nrun\ntap 5\nrun\nclick Battle up/setbtn\nframes 30\nclick GameMenu setbtn\nframes 30\n"
      "guides\nclick Set lang1\nframes 30\nguides\nstate\nclick Set lang0\nframes 30\nclick Set mask\nframes 30\n"
      "state\ntext Battle down/cardbtn/title\n",
      {"--seed", "3"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // The two `guides` lines stand on either side of the click on lang1, so they show the hints
  // before and after the rebuild.
  auto guides = r.With("guides");
  ASSERT_EQ(guides.size(), 2u);
  // Two empty lists would also be equal, so the comparison below needs hints to be there at the
  // start.
  EXPECT_FALSE(guides[0]["guides"].empty());
  EXPECT_EQ(guides[1]["guides"], guides[0]["guides"]) << "the hints are built again, not dropped";
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 2u);
  // The game menu that led here is no longer in the list, so closing the settings by their mask
  // leads straight back to the battle.
  EXPECT_EQ(states[0]["screen"], ordered_json::parse(R"(["Battle","Set"])"));
  EXPECT_EQ(states[1]["screen"], ordered_json::parse(R"(["Battle"])"));
  EXPECT_EQ(TextOf(r, 0), "End Round");
}

// A tour script from tests/fixtures/driver-scripts with a state line after every `overflow`.
std::string Tour(const std::string& name) {
  std::ifstream in(Fixture("driver-scripts") + "/" + name);
  std::stringstream tour;
  tour << in.rdbuf();
  std::string script;
  // The match is on the whole line: "overflow" becomes "overflow" and "state", other lines pass
  // unchanged. A file that cannot be read gives an empty script, which the count of checks in the
  // test then catches.
  for (std::string line; std::getline(tour, line);) script += line + (line == "overflow" ? "\nstate\n" : "\n");
  return script;
}

// Plays each tour once per locale, four runs in all, and pairs every overflow answer with the
// state printed right after it, which tells the screen it was taken on.
TEST(LanguageFlowTest, NoTextOverflowsItsBoxInEitherLanguage) {
  struct TourRun {
    const char* script;
    const char* seed;
    // How many `overflow` lines the script has. A script that gains or loses one needs this number
    // changed too.
    std::size_t checks;
    std::vector<std::string> views;  // the screens it means to reach
  };
  const TourRun tours[] = {
      {"screen-tour.txt",
       "5",
       23,
       {"Main", "Set", "HandBook", "Rank", "RoleSelect", "Battle", "MonTip", "EleTip", "MapSkillTip", "RoundTip",
        "TreasureTip", "KillTip", "LayerEnd", "AddCard", "AddTreasure", "Reborn", "Dead"}},
      {"screen-tour-2.txt", "4", 3, {"Shop", "CardGet", "GameEnd"}},
  };
  for (const TourRun& tour : tours)
    for (const char* locale : {"en_GB.UTF-8", "zh_CN.UTF-8"}) {
      SCOPED_TRACE(std::string(tour.script) + " " + locale);
      DriverResult r = RunDriver(Tour(tour.script), {"--seed", tour.seed, "--locale", locale});
      ASSERT_EQ(r.exitCode, 0) << r.out;
      auto checks = r.With("overflow");
      auto states = r.With("screen");
      // An exact count keeps a tour that stopped early from passing on the few checks it made.
      ASSERT_EQ(checks.size(), tour.checks);
      ASSERT_EQ(states.size(), checks.size());
      std::set<std::string> seen;
      for (std::size_t i = 0; i < checks.size(); ++i) {
        // The last name in the list is the topmost view, the one this check is credited to.
        seen.insert(states[i]["screen"].back());
        EXPECT_EQ(checks[i]["overflow"], ordered_json::array()) << states[i]["screen"].dump();
      }
      // A tour that misses a view would find no overflow there either, so the views it reached are
      // checked as well.
      for (const std::string& view : tour.views) EXPECT_TRUE(seen.count(view)) << view;
    }
}

}  // namespace
}  // namespace pelto::test
