// The menu screens through the driver: click, escape and the state line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DriverRun.h"

namespace pelto::test {
namespace {
using ::testing::HasSubstr;

// Goes from the menu to the first layer by clicks alone. The four states are the menu, the role
// selection as it opens, the selection after the clicks, and the battle.
TEST(ScreenFlowTest, NewGameRoleAndStartReachLayerOne) {
  DriverResult r = RunDriver(
      "state\n"
      "click Main newgame\n"
      "state\n"
      "click RoleSelect nextbtn\n"
      "click RoleSelect rolelist/0\n"
      "state\n"
      "click RoleSelect startbtn\n"
      "state\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  // Needs a JSON type that keeps the order of insertion; one sorted by key would not put "screen"
  // first by itself.
  EXPECT_EQ(r.lines[0].begin().key(), "screen") << "screen comes first in the state line";
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["RoleSelect"])"));
  EXPECT_EQ(states[1]["roleselect"], nlohmann::ordered_json::parse(R"({"role":1,"level":0})"));
  // nextbtn raised the level from 0 to 1, and item 0 of the list is role 1, so picking it changes
  // neither the role nor the level.
  EXPECT_EQ(states[2]["roleselect"], nlohmann::ordered_json::parse(R"({"role":1,"level":1})"));
  EXPECT_EQ(states[3]["screen"], nlohmann::ordered_json::parse(R"(["Battle"])"));
  // The selection's part of the state must be empty once its screen is left; the choice lives on
  // in the level and role of the run.
  EXPECT_EQ(states[3]["roleselect"], nullptr);
  EXPECT_EQ(states[3]["layer"], 1);
  EXPECT_EQ(states[3]["level"], 1);
  EXPECT_EQ(states[3]["role"]["id"], 1);
}

// The two driver runs share nothing but the data folder, so the second can know the layer and
// level just from the save. The level is 2 so that a fallback to a lower one would show.
TEST(ScreenFlowTest, ContinueReentersTheSavedLayerFromTheMenu) {
  TempDir data;
  DriverResult first = RunDriver("newrun 1 2\nsave\n", {"--data", data.Path()});
  ASSERT_EQ(first.exitCode, 0) << first.out;
  DriverResult second = RunDriver("state\nclick Main congame\nstate\n", {"--data", data.Path()});
  ASSERT_EQ(second.exitCode, 0) << second.out;
  auto states = second.With("screen");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["Battle"])"));
  EXPECT_EQ(states[1]["layer"], 1);
  EXPECT_EQ(states[1]["level"], 2);
}

// Checks the price at its edge, then that the purchase and not just the role's use reaches the
// save.
TEST(ScreenFlowTest, ARoleBoughtWithExactlyItsPriceStartsARunInTheNextProcess) {
  TempDir data;
  // The Hexer costs 300: with 299 the purchase is refused, with 300 it leaves nothing.
  DriverResult buy = RunDriver(
      "money 299\n"
      "click Main newgame\n"
      "click RoleSelect rolelist/1\n"
      "click RoleSelect buybtn\n"
      "state\n"
      "money 300\n"
      "click RoleSelect buybtn\n"
      "state\n",
      {"--data", data.Path()});
  // The refused purchase is no driver error: the script goes on and exits with 0, so the refusal
  // has to be read from the state.
  ASSERT_EQ(buy.exitCode, 0) << buy.out;
  auto bought = buy.With("screen");
  ASSERT_EQ(bought.size(), 2u);
  // Still role 1 alone, and the 299 are untouched: a refusal must not take money.
  EXPECT_EQ(bought[0]["unlocked"], nlohmann::ordered_json::parse("[1]"));
  EXPECT_EQ(bought[0]["money"], 299);
  EXPECT_EQ(bought[1]["unlocked"], nlohmann::ordered_json::parse("[1,2]"));
  EXPECT_EQ(bought[1]["money"], 0);

  // No money is given here, so the start works only if the unlocked role was read from the save.
  // List items count from 0: rolelist/1 is the role with id 2.
  DriverResult run = RunDriver(
      "state\n"
      "click Main newgame\n"
      "click RoleSelect rolelist/1\n"
      "click RoleSelect startbtn\n"
      "state\n",
      {"--data", data.Path()});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  auto states = run.With("screen");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["unlocked"], nlohmann::ordered_json::parse("[1,2]")) << "the purchase was saved";
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["Battle"])"));
  EXPECT_EQ(states[1]["role"]["id"], 2);
  EXPECT_EQ(states[1]["layer"], 1);
}

// Opens the settings three times: closed by the mask, closed by Escape, and left open to show that
// the menu beneath takes no click.
TEST(ScreenFlowTest, SettingsOverTheMenuCoverItAndCloseByMaskOrEscape) {
  DriverResult r = RunDriver(
      "click Main set\n"
      "frames 12\n"
      "state\n"
      "click Set mask\n"
      "state\n"
      "click Main set\n"
      "escape\n"
      "state\n"
      "click Main set\n"
      "click Main newgame\n");
  // The last click is expected to fail, hence 1; the error checks below make sure that it was this
  // click and no earlier one.
  ASSERT_EQ(r.exitCode, 1) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main","Set"])"));
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  EXPECT_EQ(states[2]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  // With the popup up, the menu's button lies under its mask.
  auto errors = r.With("error");
  ASSERT_EQ(errors.size(), 1u);
  // Matches the start of the message, leaving open which object is named as the cover.
  EXPECT_THAT(errors[0]["error"].get<std::string>(), HasSubstr("click: \"newgame\" is covered by"));
  EXPECT_EQ(errors[0]["line"], 10);
}

// The first "escape" leaves the role selection and the second finds just the menu, where it
// changes nothing. The "key escape" of the help sheet test differs: on the bare menu it opens the
// settings.
TEST(ScreenFlowTest, EscapeOnTheRoleSelectionGoesBackToAFreshMenu) {
  DriverResult r = RunDriver("click Main newgame\nescape\nstate\nescape\nstate\nclick Main newgame\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["Main"])")) << "Escape leaves the menu page";
  EXPECT_EQ(states[2]["screen"], nlohmann::ordered_json::parse(R"(["RoleSelect"])"));
  // The selection opens again with role 1 after having been left once.
  EXPECT_EQ(states[2]["roleselect"]["role"], 1);
}

// The help sheet is the top popup of the menu: Escape closes it before it
// opens the settings.
TEST(ScreenFlowTest, EscapeClosesTheHelpSheetFirst) {
  // The sheet is a child of the menu and not a view of its own, so the texts under Main tell
  // whether it is open. The second Escape then finds no sheet and opens the settings.
  DriverResult r = RunDriver(
      "click Main help\ntexts Main\nkey escape\ntexts Main\nstate\n"
      "key escape\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto texts = r.With("texts");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0]["texts"].contains("helpcom/heading")) << "the sheet is open";
  EXPECT_FALSE(texts[1]["texts"].contains("helpcom/heading")) << "Escape closed it";
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["Main","Set"])"));
}

// With a run saved, New Game asks first; keeping the run (button or Escape)
// leaves the menu as it was, replacing it goes on to the role selection.
TEST(ScreenFlowTest, NewGameWithASavedRunAsksBeforeReplacingIt) {
  TempDir data;
  // A separate driver run writes the save, so the script below starts at the menu with a run to
  // lose.
  ASSERT_EQ(RunDriver("newrun 1 0\nsave\n", {"--data", data.Path()}).exitCode, 0);
  DriverResult r = RunDriver(
      "click Main newgame\nstate\n"
      "click Main newno\nstate\n"
      "click Main newgame\nescape\nstate\n"
      "click Main newgame\nclick Main newyes\nstate\n"
      "click RoleSelect backbtn\nstate\n"
      "click Main newyes\n",
      {"--data", data.Path()});
  ASSERT_EQ(r.exitCode, 1) << r.out;
  auto s = r.With("screen");
  ASSERT_EQ(s.size(), 5u);
  // The question open, answered with no, and left by Escape: the view list is the same in all
  // three, since the question is part of the menu, and the saved run must be intact.
  for (int i : {0, 1, 2}) {
    EXPECT_EQ(s[i]["screen"], nlohmann::ordered_json::parse(R"(["Main"])")) << i;
    EXPECT_EQ(s[i]["profile"]["run"]["layer"], 1) << i;
  }
  EXPECT_EQ(s[3]["screen"], nlohmann::ordered_json::parse(R"(["RoleSelect"])"));
  EXPECT_EQ(s[4]["screen"], nlohmann::ordered_json::parse(R"(["Main"])")) << "the role selection's back button";
  // Answering yes does not delete the old run by itself; it is still saved after a look at the
  // role selection.
  EXPECT_EQ(s[4]["profile"]["run"]["layer"], 1) << "going back keeps the saved run";
  auto errors = r.With("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["error"], "click: \"newyes\" is hidden") << "the question is closed on a fresh menu";

  // This run is not given the data folder of the saved run, so the same click leads straight to
  // the role selection.
  DriverResult fresh = RunDriver("click Main newgame\nstate\n");
  ASSERT_EQ(fresh.exitCode, 0) << fresh.out;
  EXPECT_EQ(fresh.With("screen")[0]["screen"], nlohmann::ordered_json::parse(R"(["RoleSelect"])"))
      << "without a saved run there is nothing to ask";
}

// Pins the exact message for a view that is not shown, an unknown child, a hidden button, a list
// index out of range and a missing path.
TEST(ScreenFlowTest, ClickRefusesWhatIsNotThere) {
  struct Case {
    std::string script, error;
  };
  // The list has items 0 to 3, so 9 is refused. That case first needs a click that works, since
  // the list belongs to the role selection.
  for (const Case& c : std::vector<Case>{
           {"click RoleSelect startbtn\n", "click: view RoleSelect is not shown"},
           {"click Main nosuch\n", "click: no child \"nosuch\" in \"nosuch\""},
           {"click Main congame\n", "click: \"congame\" is hidden"},
           {"click Main newgame\nclick RoleSelect rolelist/9\n", "click: list \"rolelist\" has 4 items, no item 9"},
           {"click Main\n", "click: VIEW and PATH are needed"},
       }) {
    DriverResult r = RunDriver(c.script);
    EXPECT_EQ(r.exitCode, 1) << c.script;
    // Checked before the element is read; a failure here ends the whole test, not just this case.
    ASSERT_EQ(r.With("error").size(), 1u) << r.out;
    EXPECT_EQ(r.With("error")[0]["error"], c.error) << c.script;
  }
}

}  // namespace
}  // namespace pelto::test
