// The end of a run through the driver, by clicks on the screens: a death with
// the rebirth offer taken, closed unwatched and given up, a run of three
// layers to the game end, and back at the main menu a finished run that does
// not come back in the next session. The state line and the shown views are
// checked after each step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DriverRun.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// Comparing parsed arrays checks the order of the views as well as their names, from the bottom
// one up.
Json Views(const char* text) { return Json::parse(text); }

// Three layers of small tables; the role has 20 hit points and one rebirth.
std::vector<std::string> Args(const TempDir& data) {
  // The fixed seed and the fixture tables make the runs repeatable; the data folder is passed in
  // so that several driver runs can share one save.
  return {"--config", Fixture("run-three-layers"), "--data", data.Path(), "--seed", "3"};
}

// Hit points 2 against an end of turn that costs 3: the role dies.
const char* kDie = "attr 2 2\nendturn\nrun\n";

// Takes one role through two deaths. The single rebirth is offered at the first, survives an ad
// closed early and is used up by a watched one; the second death then leads to the death screen
// and the menu.
TEST(RunEndFlowTest, ARebirthClosedUnwatchedComesBackAndOneWatchedRevivesTheRoleWhereItFell) {
  TempDir data;
  DriverResult r = RunDriver(std::string("newrun 1 0\nrun\n") + kDie +
                                 "state\n"
                                 "tap 0\ntap 5\nendturn\nrun\nstate\n"  // nothing but the offer takes input
                                 "click Reborn born\nstate\n"           // the ad on screen
                                 "ad close\nstate\ntips\n"              // closed before its reward: a notice
                                 "frames 60\nclick Reborn born\nad finish\nrun\nstate\n" +  // the next ad, watched
                                 std::string(kDie) +
                                 "state\n"  // no rebirth left
                                 "escape\nstate\n"
                                 "frames 15\nclick Dead okbtn\nrun\nstate\n"
                                 "click Main congame\n",
                             Args(data));
  // The script's last click is meant to fail, which makes the exit code 1; the error itself is
  // checked at the end.
  ASSERT_EQ(r.exitCode, 1) << r.out;
  auto s = r.With("screen");
  // One entry for each "state" in the script, so the indexes below follow its order; a state added
  // to the script shifts them.
  ASSERT_EQ(s.size(), 8u) << r.out;

  EXPECT_EQ(s[0]["screen"], Views(R"(["Battle","Reborn"])"));
  EXPECT_TRUE(s[0]["role"]["dead"].get<bool>());
  // The role started with one rebirth, and the count is already 0 while the offer is open, before
  // any ad was watched.
  EXPECT_EQ(s[0]["role"]["reborn"], 0) << "the offer spends the rebirth";
  EXPECT_EQ(s[0]["step"], 4) << "the battle stops in the monsters' turn where the role fell";
  EXPECT_EQ(s[0]["ad"], "loaded");

  // The taps and the end of turn sent under the offer must leave these fields as they were in the
  // state before.
  for (const char* k : {"screen", "step", "round", "closed", "hand"}) EXPECT_EQ(s[1][k], s[0][k]) << k;

  EXPECT_EQ(s[2]["screen"], Views(R"(["Battle"])")) << "the offer is hidden while the ad plays";
  EXPECT_EQ(s[2]["ad"], "showing");
  EXPECT_EQ(s[3]["screen"], Views(R"(["Battle","Reborn"])")) << "the offer must come back, not a soft lock";
  EXPECT_TRUE(s[3]["role"]["dead"].get<bool>());
  EXPECT_EQ(s[3]["ad"], "loading") << "the next ad loads after a close";
  EXPECT_EQ(r.With("tips").at(0)["tips"].back(), "Closed early") << "the notice says why";

  EXPECT_EQ(s[4]["screen"], Views(R"(["Battle"])"));
  EXPECT_FALSE(s[4]["role"]["dead"].get<bool>());
  // The role fell at 2 hit points and comes back with all of them, not with what it had before the
  // blow.
  EXPECT_EQ(s[4]["role"]["hp"], s[4]["role"]["hpmax"]);
  EXPECT_EQ(s[4]["step"], 3) << "the battle goes on to the next role's turn";
  // The end of turn that killed the role still completes round 1 once the role is revived.
  EXPECT_EQ(s[4]["round"], 2);

  // The same deadly commands as before, now with the count at 0, so no offer comes in between.
  EXPECT_EQ(s[5]["screen"], Views(R"(["Battle","Dead"])")) << "without rebirths the death screen comes at once";
  EXPECT_EQ(s[6]["screen"], Views(R"(["Battle","Dead"])")) << "Escape must not close the death screen";

  EXPECT_EQ(s[7]["screen"], Views(R"(["Main"])"));
  // Back at the menu both the live role and the saved run must be gone: a run left in the profile
  // could be continued in the next session.
  EXPECT_EQ(s[7]["role"], nullptr);
  EXPECT_EQ(s[7]["profile"]["run"], nullptr);
  EXPECT_EQ(s[7]["profile"]["roleid"], -1);
  auto errors = r.With("error");
  // Exactly one error also proves that the input sent under the offer was swallowed without an
  // error of its own.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["error"], "click: \"congame\" is hidden");
}

// Uses one data folder for three driver runs: the first shows that the offer covers the battle,
// the second gives up and confirms the death, the third looks at what was saved.
TEST(RunEndFlowTest, GivingUpEndsTheRunAndTheNextSessionOffersNoContinue) {
  TempDir data;
  // The click on the covered button comes last, since it is the one expected to fail.
  DriverResult r = RunDriver(std::string("newrun 1 0\nrun\n") + kDie + "click Battle up/setbtn\n", Args(data));
  ASSERT_EQ(r.exitCode, 1);
  ASSERT_EQ(r.With("error").size(), 1u) << r.out;
  EXPECT_THAT(r.With("error")[0]["error"].get<std::string>(), HasSubstr("is covered by"))
      << "the battle lies under the offer";

  // "newrun" starts over in the same folder, so the second script does not depend on where the
  // first one stopped.
  r = RunDriver(std::string("newrun 1 0\nrun\n") + kDie +
                    "click Reborn dead\nrun\nstate\n"
                    "frames 15\nclick Dead okbtn\nrun\nstate\n",
                Args(data));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto s = r.With("screen");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0]["screen"], Views(R"(["Battle","Dead"])"));
  // The saved run is still there on the death screen and goes with the click on okbtn, as the next
  // state shows.
  EXPECT_EQ(s[0]["profile"]["run"]["layer"], 1) << "the run stays saved until the death is confirmed";
  EXPECT_EQ(s[1]["screen"], Views(R"(["Main"])"));
  EXPECT_EQ(s[1]["profile"]["run"], nullptr);

  // A new driver run on the same folder knows just what was saved, so this catches a run that was
  // cleared in memory but not in the save.
  DriverResult next = RunDriver("state\ncontinue\n", Args(data));
  ASSERT_EQ(next.With("screen").size(), 1u) << next.out;
  EXPECT_EQ(next.With("screen")[0]["profile"]["run"], nullptr) << "a finished run came back";
  ASSERT_EQ(next.With("error").size(), 1u);
  EXPECT_EQ(next.With("error")[0]["error"], "continue: no saved run");
}

TEST(RunEndFlowTest, ThreeLayersEndAtTheGameEndAndTheMenuWithoutTheRun) {
  TempDir data;
  // Winning a layer keeps its number while the layer end screen is up, and "nextlayer" raises it.
  // The third win leads to the game end instead, which Escape must not close.
  DriverResult r = RunDriver(
      "newrun 1 0\nrun\nstate\n"
      "winlayer\nrun\nstate\nnextlayer\nrun\nstate\n"
      "winlayer\nrun\nstate\nnextlayer\nrun\nstate\n"
      "winlayer\nrun\nstate\n"
      "escape\nstate\n"
      "frames 15\nclick GameEnd okbtn\nrun\nstate\n",
      Args(data));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto s = r.With("screen");
  ASSERT_EQ(s.size(), 8u);
  const char* want[] = {R"(["Battle"])",           R"(["Battle","LayerEnd"])",
                        R"(["Battle"])",           R"(["Battle","LayerEnd"])",
                        R"(["Battle"])",           R"(["Battle","GameEnd"])",
                        R"(["Battle","GameEnd"])", R"(["Main"])"};
  // Seven entries for eight states: the last state is the menu, and the loop skips it before
  // reading this array.
  int layer[] = {1, 1, 2, 2, 3, 3, 3};
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i]["screen"], Views(want[i])) << "step " << i;
    if (i == 7) continue;  // the menu: checked below
    EXPECT_EQ(s[i]["layer"], layer[i]) << "step " << i;
    EXPECT_EQ(s[i]["profile"]["run"]["layer"], layer[i]) << "step " << i;
  }
  EXPECT_EQ(s[7]["role"], nullptr);
  EXPECT_EQ(s[7]["profile"]["run"], nullptr);
  // The step belongs to the battle, so a value here would mean that the battle outlived the return
  // to the menu.
  EXPECT_EQ(s[7]["step"], nullptr) << "the battle is cleared";

  // The menu of the next session must hide the button that continues a run, as well as report none
  // in the profile.
  DriverResult next = RunDriver("state\nclick Main congame\n", Args(data));
  ASSERT_EQ(next.With("screen").size(), 1u) << next.out;
  EXPECT_EQ(next.With("screen")[0]["profile"]["run"], nullptr) << "a finished run came back";
  ASSERT_EQ(next.With("error").size(), 1u);
  EXPECT_EQ(next.With("error")[0]["error"], "click: \"congame\" is hidden");
}

// No run is started and no ad was asked for, so the command must report an error instead of
// granting a reward.
TEST(RunEndFlowTest, TheAdCommandsRefuseWithoutAnAdOnScreen) {
  DriverResult r = RunDriver("ad finish\n");
  ASSERT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.With("error")[0]["error"], "ad finish: no ad is on screen");
}

}  // namespace
}  // namespace pelto::test
