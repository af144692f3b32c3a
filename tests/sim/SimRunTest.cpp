// Whole runs played over the rules alone: a seed gives one outcome whatever
// ran before it and whether idle frames are jumped over or stepped, and a
// recording of the presses plays back to the same end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "sim/SimBots.h"
#include "sim/SimRunMgr.h"

namespace pelto {
namespace {

// Everything of a run but the frames actually stepped.
bool SameRun(const SimRunData& a, const SimRunData& b) {
  return a.won == b.won && a.stuck == b.stuck && a.layer == b.layer && a.score == b.score && a.rounds == b.rounds &&
         a.frames == b.frames && a.moves == b.moves && a.cardsTaken == b.cardsTaken &&
         a.treasuresTaken == b.treasuresTaken;
}

SimRunData PlayWith(SimRunMgr& mgr, const std::string& bot, const SimRunSetup& setup) {
  auto source = MakeBot(bot, setup.seed);
  return mgr.Play(setup, *source);
}

class SimRunTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Log::SetEcho(false); }
  void TearDown() override { platform::Log::SetEcho(true); }
};

// A simulated world's data folder is the default one, under the temporary
// folder: pointed elsewhere, whole runs must leave nothing in it (no save, no
// run history written by thousands of runs on several threads at once).
TEST_F(SimRunTest, WholeRunsWriteNothingToTheDataFolder) {
  namespace fs = std::filesystem;
  std::string tmp = (fs::temp_directory_path() / "pelto-simXXXXXX").string();
  ASSERT_NE(mkdtemp(tmp.data()), nullptr);
  const char* old = getenv("TMPDIR");
  const std::string kept = old ? old : "";
  setenv("TMPDIR", tmp.c_str(), 1);
  {
    SimRunMgr mgr;
    for (std::uint32_t seed : {3u, 4u}) {
      SimRunData run = PlayWith(mgr, "random", {1, 0, seed});
      EXPECT_FALSE(run.stuck) << "the run ends by the death or end screen";
    }
  }
  if (old) setenv("TMPDIR", kept.c_str(), 1);
  else unsetenv("TMPDIR");
  std::vector<std::string> written;
  for (auto& e : fs::recursive_directory_iterator(tmp))
    if (e.is_regular_file()) written.push_back(e.path().string());
  EXPECT_TRUE(written.empty()) << written.front();
  fs::remove_all(tmp);
}

TEST_F(SimRunTest, ASeedEndsTheSameAfterOtherRunsAndWithEveryFrameStepped) {
  const SimRunSetup specs[] = {{1, 0, 5}, {2, 1, 9}, {3, 2, 14}, {4, 0, 21}};
  for (const char* bot : {"random", "greedy"}) {
    SimRunMgr shared;
    for (const auto& setup : specs) {
      SimRunMgr fresh, stepped;
      stepped.SetSkip(false);
      SimRunData a = PlayWith(shared, bot, setup);
      SimRunData b = PlayWith(fresh, bot, setup);
      SimRunData c = PlayWith(stepped, bot, setup);
      SCOPED_TRACE(std::string(bot) + " seed " + std::to_string(setup.seed));
      EXPECT_FALSE(a.stuck);
      EXPECT_GE(a.layer, 1);
      EXPECT_GT(a.moves, 0);
      EXPECT_TRUE(SameRun(a, b)) << "the run before changed this one";
      EXPECT_TRUE(SameRun(a, c)) << "jumping over frames changed the run";
      EXPECT_EQ(c.stepped, c.frames);
      EXPECT_LT(a.stepped * 2, a.frames) << "idle frames were stepped";
    }
  }
}

TEST_F(SimRunTest, TheGreedyBotGetsFurtherThanRandomPlay) {
  SimRunMgr mgr;
  int greedy = 0, random = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SimRunSetup setup{static_cast<int>(seed % 4) + 1, 0, seed};
    greedy += PlayWith(mgr, "greedy", setup).layer;
    random += PlayWith(mgr, "random", setup).layer;
  }
  EXPECT_GT(greedy, random);
}

TEST_F(SimRunTest, ARecordingPlaysBackToTheSameEnd) {
  SimRunMgr mgr;
  const SimRunSetup setup{2, 0, 33};
  RandomBot bot(setup.seed);
  RecordingSource recording(bot);
  SimRunData played = mgr.Play(setup, recording);
  RecordedSource replay(recording.Moves());
  SimRunData replayed = mgr.Play(setup, replay);
  EXPECT_TRUE(SameRun(played, replayed));
  EXPECT_FALSE(replay.HasMore());

  // Cut short, the recording stops the run where it runs out.
  auto cut = recording.Moves();
  cut.resize(cut.size() / 2);
  RecordedSource shortReplay(cut);
  SimRunData stopped = mgr.Play(setup, shortReplay);
  EXPECT_TRUE(stopped.stuck);
  EXPECT_FALSE(stopped.won);
}

// The greedy bot's presses, with each card pick it makes named `times` times:
// the choice takes a repeated pick once, and so must the run's tally.
class RepeatedPicks : public ChoiceSource {
 public:
  explicit RepeatedPicks(size_t times) : times_(times) {}
  SimMove Choose(const SimAsk& ask) override {
    SimMove m = greedy_.Choose(ask);
    if (m.kind != SimMove::Kind::Pick || m.picks.size() != 1) return m;
    ++picks;
    m.picks.resize(times_, m.picks.front());
    return m;
  }
  int picks = 0;

 private:
  GreedyBot greedy_;
  size_t times_;
};

TEST_F(SimRunTest, ACardPickedTwiceInOneChoiceIsTakenOnce) {
  SimRunMgr mgr;
  int choices = 0;
  for (std::uint32_t seed = 1; seed <= 40 && choices == 0; ++seed) {
    const SimRunSetup setup{static_cast<int>(seed % 4) + 1, 0, seed};
    RepeatedPicks once(1), twice(2);
    SimRunData a = mgr.Play(setup, once);
    SimRunData b = mgr.Play(setup, twice);
    EXPECT_EQ(once.picks, twice.picks) << "seed " << seed;
    EXPECT_TRUE(SameRun(a, b)) << "seed " << seed << ": cards taken " << a.cardsTaken.size() << " and "
                               << b.cardsTaken.size();
    choices += once.picks;
  }
  EXPECT_GT(choices, 0) << "no run came to a card choice";
}

}  // namespace
}  // namespace pelto
