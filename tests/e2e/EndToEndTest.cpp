// Whole runs of the shipped game played through pelto-headless by a simple
// scripted player: what must hold after every move, that runs get somewhere,
// and that a seed replays byte for byte.
#include <gtest/gtest.h>

#include <map>

#include "ScriptedPlayer.h"

namespace pelto::test {
namespace {

RunPlan Plan(int seed, int role, int level, int maxTurns) {
  RunPlan plan;
  plan.seed = seed;
  plan.role = role;
  plan.level = level;
  plan.maxTurns = maxTurns;
  return plan;
}

TEST(EndToEnd, EveryRoleAndDifficultyPlaysWithoutBreakingTheRules) {
  std::map<int, int> deepestAtEasy;  // role -> layer reached at difficulty 0
  int doors = 0, layers = 0, deaths = 0;
  for (int role = 1; role <= 4; ++role)
    for (int level = 0; level <= 2; ++level) {
      RunPlan plan = Plan(11 * role + level, role, level, 60);
      RunReport r = PlayRun(plan);
      SCOPED_TRACE("role " + std::to_string(role) + " difficulty " + std::to_string(level) + " seed " +
                   std::to_string(plan.seed) + ": " + r.Describe());
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_TRUE(r.errors.empty());
      EXPECT_TRUE(r.violations.empty());
      EXPECT_NE(r.outcome, "stopped");
      EXPECT_NE(r.outcome, "budget");
      if (level == 0) deepestAtEasy[role] = r.maxLayer;
      doors += r.doorsChecked;
      layers += r.layersEntered;
      deaths += r.outcome == "dead" ? 1 : 0;
    }
  int deepest = 0;
  for (auto& [role, layer] : deepestAtEasy) deepest = std::max(deepest, layer);
  EXPECT_GE(deepest, 2) << "no role got past layer 1 at difficulty 0 within 60 turns";
  EXPECT_GT(doors, 0);
  EXPECT_GT(layers, 0);
  EXPECT_GT(deaths, 0) << "no run died: the rebirth and death screens went unclicked";
}

TEST(EndToEnd, TheSameSeedReplaysTheRunByteForByte) {
  RunPlan plan = Plan(20261222, 1, 1, 40);
  RunReport first = PlayRun(plan);
  RunReport second = PlayRun(plan);
  ASSERT_EQ(first.exitCode, 0) << first.Describe();
  ASSERT_GT(first.commands.size(), 50u) << first.Describe();
  EXPECT_EQ(first.commands, second.commands);
  EXPECT_EQ(first.out, second.out);
  // The seed matters: another one deals another run.
  plan.seed += 1;
  EXPECT_NE(PlayRun(plan).out, first.out);
}

// The run is saved when a layer is entered; a new process continues it from
// the main menu on that layer, with the role's deck, treasures and purse.
TEST(EndToEnd, AContinuedRunResumesOnTheLayerItWasSavedOn) {
  int resumed = 0;
  for (int role = 1; role <= 4; ++role) {
    TempDir data;
    RunPlan plan = Plan(7 * role, role, 0, 60);
    plan.stopAtLayer = 3;
    plan.data = data.Path();
    RunReport r = PlayRun(plan);
    SCOPED_TRACE("role " + std::to_string(role) + " seed " + std::to_string(plan.seed) + ": " + r.Describe());
    ASSERT_EQ(r.exitCode, 0);
    if (r.outcome != "layer") continue;  // died before layer 3
    const auto& saved = r.last;
    DriverSession again({"--seed", "1", "--data", data.Path()});
    auto menu = again.Do("start");
    ASSERT_FALSE(menu.is_null());
    EXPECT_EQ(menu["screen"], nlohmann::ordered_json::array({"Main"}));
    EXPECT_EQ(menu["profile"]["run"]["layer"], 3);
    again.Do("continue");
    auto s = again.Do("run");
    ASSERT_FALSE(s.is_null());
    EXPECT_TRUE(again.errors.empty());
    EXPECT_EQ(s["layer"], 3);
    EXPECT_EQ(s["level"], 0);
    EXPECT_EQ(s["step"], 3);
    EXPECT_EQ(s["round"], 1);
    EXPECT_EQ(s["deck"], saved["deck"]);
    EXPECT_EQ(s["treasures"], saved["treasures"]);
    for (const char* key : {"id", "hp", "hpmax", "gold", "reborn", "score", "soulmax"})
      EXPECT_EQ(s["role"][key], saved["role"][key]) << key;
    EXPECT_EQ(s["hand"].size() + s["draw"].get<size_t>() + s["discard"].get<size_t>(), s["deck"].size());
    EXPECT_EQ(again.Finish(), 0);
    ++resumed;
  }
  EXPECT_GT(resumed, 0) << "no run reached layer 3 to be continued";
}

}  // namespace
}  // namespace pelto::test
