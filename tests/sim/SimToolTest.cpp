// pelto-sim as a program: the same seeds give the same report whatever the
// thread count, apart from the times; bad arguments are refused by name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "DriverRun.h"

namespace pelto::test {
namespace {

// Runs pelto-sim with `args`; its exit status.
int Sim(const std::string& args) {
  std::string cmd = std::string(PELTO_SIM_BIN) + " " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json Report(const std::string& path) {
  std::ifstream f(path);
  auto j = nlohmann::json::parse(f);
  for (const char* timed : {"seconds", "threads", "runsPerSecond", "battlesPerSecond", "runsPerSecondPerThread"})
    j.erase(timed);
  return j;
}

TEST(SimToolTest, TheSameSeedsGiveTheSameReportOnOneThreadOrThree) {
  TempDir dir;
  const std::string common = "--runs 12 --seed 7 --bot random --json ";
  ASSERT_EQ(Sim("--threads 1 " + common + dir.Path() + "/one.json"), 0);
  ASSERT_EQ(Sim("--threads 3 " + common + dir.Path() + "/three.json"), 0);
  auto one = Report(dir.Path() + "/one.json"), three = Report(dir.Path() + "/three.json");
  EXPECT_EQ(one, three);
  EXPECT_EQ(one["runs"], 12);
  EXPECT_GE(one["battles"].get<int>(), 12);
  EXPECT_EQ(one["byRole"].size(), 4u) << "every role played";
}

TEST(SimToolTest, BadArgumentsAreRefused) {
  for (const char* args : {"--bot clever", "--runs 0", "--level 3", "--role 99", "--threads", "--frobnicate"})
    EXPECT_EQ(Sim(args), 2) << args;
}

}  // namespace
}  // namespace pelto::test
