// Golden simulator reports: many seeded whole runs of the shipped content with
// both bots, against the report they gave when recorded. Each run plays
// thousands of presses and frames, so any change of what the rules do shows in
// the counts (deaths by layer, cards and treasures taken, scores, frames),
// while how fast it ran is left out. PELTO_GOLDEN_UPDATE=1 rewrites them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "DriverRun.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;

fs::path GoldenSimDir() { return fs::path(Fixture("")).parent_path().parent_path() / "golden" / "sim"; }

// The report without what depends on the machine or on how many frames the
// clock stepped rather than jumped (the game time, `frames`, stays).
nlohmann::json Outcome(const fs::path& path) {
  std::ifstream f(path);
  auto j = nlohmann::json::parse(f);
  for (const char* timed :
       {"seconds", "threads", "stepped", "runsPerSecond", "battlesPerSecond", "runsPerSecondPerThread"})
    j.erase(timed);
  return j;
}

struct GoldenSim {
  const char* name;
  const char* args;
};

class GoldenSimReport : public ::testing::TestWithParam<GoldenSim> {};

TEST_P(GoldenSimReport, MatchesTheRecordedOutcome) {
  TempDir dir;
  const fs::path got = fs::path(dir.Path()) / "report.json";
  std::string cmd =
      std::string(PELTO_SIM_BIN) + " " + GetParam().args + " --threads 2 --json " + got.string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const fs::path want = GoldenSimDir() / (std::string(GetParam().name) + ".json");
  const char* update = std::getenv("PELTO_GOLDEN_UPDATE");
  if (update && std::string(update) == "1") {
    std::ofstream(want) << Outcome(got).dump(1) << "\n";
    return;
  }
  ASSERT_TRUE(fs::exists(want)) << want << " is missing; record it with PELTO_GOLDEN_UPDATE=1";
  auto expected = Outcome(want), actual = Outcome(got);
  for (auto& [key, value] : expected.items()) EXPECT_EQ(value, actual[key]) << GetParam().name << ": " << key;
  EXPECT_EQ(expected.size(), actual.size()) << GetParam().name << ": the report's members changed";
}

INSTANTIATE_TEST_SUITE_P(Bots, GoldenSimReport,
                         ::testing::Values(GoldenSim{"random", "--bot random --runs 600 --seed 1"},
                                           GoldenSim{"greedy", "--bot greedy --runs 120 --seed 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelto::test
