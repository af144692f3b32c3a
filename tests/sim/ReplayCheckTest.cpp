// A run played in the game (the driver, with its screens) and recorded is
// played again by the rules alone and ends the same: also when it was saved,
// closed and continued in a second process; a recording cut short does not
// reach the end.
#include <gtest/gtest.h>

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
