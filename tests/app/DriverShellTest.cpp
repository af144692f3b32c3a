#include <gtest/gtest.h>

#include "DriverRun.h"

namespace pelto::test {
namespace {

TEST(DriverShellTest, UnknownCommandAndBadNumberAreErrorLines) {
  struct Case {
    std::string script;
    int line;
  };
  for (const Case& c : {Case{"# comment\n\nfly 3\n", 3}, Case{"frames x\n", 1}, Case{"frames -1\n", 1}}) {
    auto r = RunDriver(c.script);
    EXPECT_EQ(r.exitCode, 1) << c.script;
    ASSERT_EQ(r.lines.size(), 1u) << r.out;
    EXPECT_TRUE(r.lines[0].contains("error"));
    EXPECT_EQ(r.lines[0]["line"], c.line);
  }
}

TEST(DriverShellTest, BadArgumentsExitTwo) {
  EXPECT_EQ(RunDriver("", {"--bogus"}).exitCode, 2);
  EXPECT_EQ(RunDriver("", {"--seed", "abc"}).exitCode, 2);
  EXPECT_EQ(RunDriver("", {"--config", "/nonexistent/pelto"}).exitCode, 2);
}

TEST(DriverShellTest, QuitStopsTheScriptAndStartLogs) {
  auto r = RunDriver("start\nlogs\nquit\nfly\n");
  EXPECT_EQ(r.exitCode, 0);
  auto logs = r.With("logs");
  ASSERT_EQ(logs.size(), 1u);
  bool sawStart = false;
  for (auto& l : logs[0]["logs"]) sawStart |= l["text"] == "SaveManager started";
  EXPECT_TRUE(sawStart) << r.out;
}

}  // namespace
}  // namespace pelto::test
