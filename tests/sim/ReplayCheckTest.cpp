// A run played in the game (the driver, with its screens) and recorded is
// played again by the rules alone and ends the same: also when it was saved,
// closed and continued in a second process; a recording cut short does not
// reach the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "DriverSession.h"
#include "PlainPlayer.h"
#include "platform/Log.h"
#include "sim/RunReplay.h"
#include "sim/SimRunMgr.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

class ReplayCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Log::SetEcho(false); }
  void TearDown() override { platform::Log::SetEcho(true); }

  ReplayResult Replay(const RunRecord& r) {
    EXPECT_EQ(RunReplay::Refusal(r, sim.TablesHash(), limits), "");
    return RunReplay::Play(sim, r, limits);
  }
  SimRunMgr sim;
  ReplayLimits limits;
};

TEST_F(ReplayCheckTest, AnHonestRunPlaysAgainToItsScoreAndLayer) {
  for (int seed : {11, 12}) {
    DriverSession d({});
    Json end = PlainPlayer(d).Play(d.Do("newrun 1 0 seed " + std::to_string(seed)), 3000);
    ASSERT_TRUE(Shows(end, "Dead") || Shows(end, "GameEnd")) << "seed " << seed << ": the test needs a whole run";
    RunRecord r = RecordingOf(d);
    ReplayResult got = Replay(r);
    EXPECT_TRUE(got.ended) << got.why;
    EXPECT_EQ(got.score, end["role"]["score"]) << "seed " << seed;
    EXPECT_EQ(got.layer, end["layer"]) << "seed " << seed;
    EXPECT_GT(got.score, 0);

    // Cut short, it stops before the run's end.
    r.moves.resize(r.moves.size() / 2);
    EXPECT_FALSE(Replay(r).ended);
    EXPECT_EQ(d.Finish(), 0);
  }
}

TEST_F(ReplayCheckTest, ARunContinuedInASecondProcessPlaysAgainAsOne) {
  for (int cut : {40, 75}) {
    TempDir data;
    {
      DriverSession d({"--data", data.Path()});
      PlainPlayer(d).Play(d.Do("newrun 1 0 seed 11"), cut);
      d.Do("save");
      EXPECT_EQ(d.Finish(), 0);
    }
    DriverSession c({"--data", data.Path()});
    c.Do("frames 500");  // the second process has its own clock
    c.Do("continue");
    Json end = PlainPlayer(c).Play(c.Do("run"), 3000);
    ASSERT_TRUE(Shows(end, "Dead") || Shows(end, "GameEnd"));
    RunRecord r = RecordingOf(c);
    EXPECT_FALSE(r.clocks.empty()) << "the continue is marked";
    ReplayResult got = Replay(r);
    EXPECT_TRUE(got.ended) << got.why;
    EXPECT_EQ(got.score, end["role"]["score"]) << "saved after " << cut << " presses";
    EXPECT_EQ(got.layer, end["layer"]) << "saved after " << cut << " presses";
    EXPECT_EQ(c.Finish(), 0);
  }
}

// The player's run ends and the next starts in the same process: straight
// away, through the death screen, the main menu and the role selection, after
// a win, or after a run continued from a save. Each recording plays again on
// its own, and nothing of the run before shows over the next.
TEST_F(ReplayCheckTest, RunsPlayedInTurnInOneProcessEachPlayAgain) {
  struct Case {
    const char* name;
    bool continued;                  // the first run was saved in another process and is continued here
    std::vector<std::string> win;    // set-up that wins the first run instead of playing it out
    std::vector<std::string> after;  // from the first run's end to the second's start
  };
  const std::vector<std::string> viaMenu = {"confirm dead",          "run",     "click Main newgame",       "frames 20",
                                            "click RoleSelect seed", "type 12", "click RoleSelect startbtn"};
  const Case cases[] = {
      {"newrun after the death", false, {}, {"newrun 1 0 seed 12"}},
      {"death, main menu, new game", false, {}, viaMenu},
      {"newrun after a win", false, {"layer 30", "run", "winlayer", "run"}, {"newrun 1 0 seed 12"}},
      {"a continued run, then newrun", true, {}, {"newrun 1 0 seed 12"}},
  };
  for (const Case& c : cases) {
    TempDir data;
    if (c.continued) {
      DriverSession first({"--data", data.Path()});
      PlainPlayer(first).Play(first.Do("newrun 1 0 seed 11"), 40);
      first.Do("save");
      EXPECT_EQ(first.Finish(), 0);
    }
    DriverSession d({"--data", data.Path()});
    d.Do("frames 300");  // the clock is not at 0 when the first run starts
    d.Do(c.continued ? "continue" : "newrun 1 0 seed 11");
    Json end;
    for (const std::string& cmd : c.win) end = d.Do(cmd);
    ASSERT_TRUE(c.win.empty() || Shows(end, "GameEnd")) << c.name << ": the set-up did not win";
    for (int run = c.win.empty() ? 0 : 1; run < 2; ++run) {
      if (run == 1)
        for (const std::string& cmd : c.after) d.Do(cmd);
      end = PlainPlayer(d).Play(d.Do("run"), 3000);
      ASSERT_TRUE(Shows(end, "Dead")) << c.name << ", run " << run << ": the test needs a whole run";
      EXPECT_FALSE(Shows(end, "GameEnd")) << c.name << ": the won run's screen is left over";
      RunRecord r = RecordingOf(d);
      EXPECT_EQ(r.seed, run == 0 ? 11 : 12) << c.name;
      ReplayResult got = Replay(r);
      EXPECT_TRUE(got.ended) << c.name << ", run " << run << ": " << got.why;
      EXPECT_GT(got.score, 0) << c.name << ", run " << run;
      EXPECT_EQ(got.score, end["role"]["score"]) << c.name << ", run " << run;
      EXPECT_EQ(got.layer, end["layer"]) << c.name << ", run " << run;
    }
    EXPECT_EQ(d.Finish(), 0) << c.name;
  }
}

// A replay has no ads: a run helped by an ad's reward (new cards on offer
// here) keeps no recording that could verify it.
TEST_F(ReplayCheckTest, AnAdsRewardMidRunLeavesTheRecordingUnableToVerify) {
  DriverSession d({});
  Json s = d.Do("newrun 1 0 seed 11");
  PlainPlayer player(d);
  for (int n = 0; n < 400 && !Shows(s, "LayerEnd"); ++n) s = player.Play(s, 1);
  ASSERT_TRUE(Shows(s, "LayerEnd"));
  EXPECT_GE(RecordingOf(d).seed, 0);
  d.Do("click LayerEnd adbtn");
  d.Do("run");
  d.Do("ad finish");
  d.Do("run");
  EXPECT_EQ(RecordingOf(d).seed, -1);
  EXPECT_EQ(d.Finish(), 0);
}

}  // namespace
}  // namespace pelto::test
