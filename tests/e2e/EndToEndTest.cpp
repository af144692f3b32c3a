// Whole runs of the shipped game played through pelto-headless by a simple
// scripted player: what must hold after every move, that runs get somewhere,
// and that a seed replays byte for byte.
#include <gtest/gtest.h>

#include <map>

#include "ScriptedPlayer.h"

namespace pelto::test {
namespace {

TEST(EndToEnd, EveryRoleAndDifficultyPlaysWithoutBreakingTheRules) {
  std::map<int, int> deepestAtEasy;  // role -> layer reached at difficulty 0
  int doors = 0, layers = 0;
  for (int role = 1; role <= 4; ++role)
    for (int level = 0; level <= 2; ++level) {
      RunPlan plan{.seed = 11 * role + level, .role = role, .level = level, .maxTurns = 60};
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
    }
  int deepest = 0;
  for (auto& [role, layer] : deepestAtEasy) deepest = std::max(deepest, layer);
  EXPECT_GE(deepest, 2) << "no role got past layer 1 at difficulty 0 within 60 turns";
  EXPECT_GT(doors, 0);
  EXPECT_GT(layers, 0);
}

TEST(EndToEnd, TheSameSeedReplaysTheRunByteForByte) {
  RunPlan plan{.seed = 20261222, .role = 1, .level = 1, .maxTurns = 40};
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

}  // namespace
}  // namespace pelto::test
