// A run played in the game (the driver, with its screens) and recorded is
// played again by the rules alone and ends the same: also when it was saved,
// closed and continued in a second process; a raised claim or a recording
// cut short does not pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DriverRun.h"
#include "DriverSession.h"
#include "platform/Log.h"
#include "sim/RunReplay.h"
#include "sim/SimRunMgr.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

bool Shows(const Json& s, const char* view) {
  const Json& v = s["screen"];
  return std::find(v.begin(), v.end(), view) != v.end();
}

bool Has(const Json& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// A plain player: answers every screen (takes the first card a layer
// offers), plays the first card on a shown monster, opens cells, tries each
// element once, ends the round when nothing is left. Stops on the death or
// end screen, or after `moves` presses (a save point).
class Player {
 public:
  explicit Player(DriverSession& d) : d_(d) {}

  Json Play(Json s, int moves) {
    for (int n = 0; n < moves && !s.is_null(); ++n) {
      if (Shows(s, "Dead") || Shows(s, "GameEnd")) return s;
      d_.Do(Press(s, n));
      s = d_.Do("run");
    }
    return s;
  }

 private:
  std::string Press(const Json& s, int n) {
    if (Shows(s, "Reborn")) return "reborn decline";
    if (!s["choice"].is_null()) return s["choice"]["cards"].empty() ? "choose" : "choose 0";
    if (Shows(s, "LayerEnd"))
      return taken_.insert(s["layer"].get<int>()).second ? "click LayerEnd list/0" : "click LayerEnd nextbtn";
    if (Shows(s, "Shop")) return "click Shop okbtn";
    if (Shows(s, "CardGet")) return "click CardGet close";
    if (Shows(s, "EleTip")) return "click EleTip okbtn";
    if (Shows(s, "MoneyTip")) return "click MoneyTip okbtn";
    return Turn(s, n);
  }

  std::string Turn(const Json& s, int n) {
    const Json& closed = s["closed"];
    const Json& locked = s["locked"];
    if (!s["hand"].empty() && n % 3 != 2)
      for (auto& m : s["monsters"])
        if (m["shown"] == true) return "play 0 " + std::to_string(m["cell"].get<int>());
    for (int c = 0; c < 16; ++c)
      if (Has(closed, c) && !Has(locked, c)) return "tap " + std::to_string(c);
    for (auto& e : s["elements"]) {
      int cell = e["cell"].get<int>();
      if (e["shown"] == true && e["used"] == false && !Has(locked, cell) &&
          tried_.insert(e["uid"].get<std::string>()).second)
        return "tap " + std::to_string(cell);
    }
    return "endturn";
  }

  DriverSession& d_;
  std::set<int> taken_;
  std::set<std::string> tried_;
};

RunRecord RecordOf(DriverSession& d) {
  d.Do("record");
  for (auto& line : d.printed)
    if (line.contains("record")) return line["record"].get<RunRecord>();
  ADD_FAILURE() << "no recording printed";
  return {};
}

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
    Json end = Player(d).Play(d.Do("newrun 1 0 seed " + std::to_string(seed)), 3000);
    ASSERT_TRUE(Shows(end, "Dead") || Shows(end, "GameEnd")) << "seed " << seed << ": the test needs a whole run";
    RunRecord r = RecordOf(d);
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
      Player(d).Play(d.Do("newrun 1 0 seed 11"), cut);
      d.Do("save");
      EXPECT_EQ(d.Finish(), 0);
    }
    DriverSession c({"--data", data.Path()});
    c.Do("frames 500");  // the second process has its own clock
    c.Do("continue");
    Json end = Player(c).Play(c.Do("run"), 3000);
    ASSERT_TRUE(Shows(end, "Dead") || Shows(end, "GameEnd"));
    RunRecord r = RecordOf(c);
    EXPECT_FALSE(r.clocks.empty()) << "the continue is marked";
    ReplayResult got = Replay(r);
    EXPECT_TRUE(got.ended) << got.why;
    EXPECT_EQ(got.score, end["role"]["score"]) << "saved after " << cut << " presses";
    EXPECT_EQ(got.layer, end["layer"]) << "saved after " << cut << " presses";
    EXPECT_EQ(c.Finish(), 0);
  }
}

}  // namespace
}  // namespace pelto::test
