// The report's tables from a few runs made up by hand: where runs die, how
// often a card is taken and how those runs end, and stopped runs kept apart.
#include <gtest/gtest.h>

#include "sim/SimReport.h"

namespace pelto {
namespace {

SimRunData MadeRun(int role, int level, bool won, int layer, int score, std::vector<int> cards, bool stuck = false) {
  SimRunData r;
  r.setup = {role, level, static_cast<std::uint32_t>(layer)};
  r.won = won;
  r.stuck = stuck;
  r.layer = layer;
  r.battles = layer;
  r.score = score;
  r.cardsTaken = std::move(cards);
  return r;
}

TEST(SimReportTest, TablesCountRunsThatReachDieAndTake) {
  std::vector<SimRunData> runs = {
      MadeRun(1, 0, true, 3, 300, {7, 7, 8}),  // a card taken twice counts once for the run
      MadeRun(1, 0, false, 2, 100, {7}),      MadeRun(2, 1, false, 2, 50, {}), MadeRun(2, 1, false, 1, 10, {8}),
      MadeRun(2, 1, false, 2, 0, {9}, true),  // stopped: in the counts of runs, out of every table
  };
  SimReport report(runs, 3);
  auto j = report.ToJson();
  EXPECT_EQ(j["runs"], 5);
  EXPECT_EQ(j["stuck"], 1);
  EXPECT_EQ(j["stuckSeeds"], SimReport::Json::array({2}));
  EXPECT_EQ(j["wins"], 1);
  EXPECT_EQ(j["battles"], 10);
  EXPECT_DOUBLE_EQ(j["winrate"].get<double>(), 0.25);
  EXPECT_DOUBLE_EQ(j["score"].get<double>(), 115);
  EXPECT_EQ(j["byRole"]["1"]["0"]["wins"], 1);
  EXPECT_DOUBLE_EQ(j["byRole"]["2"]["1"]["winrate"].get<double>(), 0);
  EXPECT_DOUBLE_EQ(j["byRole"]["2"]["1"]["layer"].get<double>(), 1.5);

  struct Layer {
    int reached, died;
  };
  const Layer layers[] = {{4, 1}, {3, 2}, {1, 0}};
  for (int l = 0; l < 3; ++l) {
    SCOPED_TRACE("layer " + std::to_string(l + 1));
    EXPECT_EQ(j["layers"][l]["reached"], layers[l].reached);
    EXPECT_EQ(j["layers"][l]["died"], layers[l].died);
  }
  EXPECT_DOUBLE_EQ(j["layers"][1]["killrate"].get<double>(), 2.0 / 3);

  ASSERT_EQ(j["cards"].size(), 2u) << "card 9 came only from the stopped run";
  EXPECT_EQ(j["cards"][0]["id"], 7);
  EXPECT_EQ(j["cards"][0]["runs"], 2);
  EXPECT_DOUBLE_EQ(j["cards"][0]["pickrate"].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(j["cards"][0]["winrate"].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(j["cards"][1]["winrate"].get<double>(), 0.5);
}

}  // namespace
}  // namespace pelto
