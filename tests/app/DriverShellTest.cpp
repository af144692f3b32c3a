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

// --no-skip steps every frame instead of jumping over idle ones: the same
// script gives the same output either way.
TEST(DriverShellTest, NoSkipGivesTheSameOutput) {
  const std::string script = "newrun 1 0\nrun\ntap 5\nrun\nstate\n";
  auto plain = RunDriver(script, {"--seed", "4"});
  auto stepped = RunDriver(script, {"--seed", "4", "--no-skip"});
  EXPECT_EQ(plain.exitCode, 0) << plain.out;
  EXPECT_EQ(stepped.exitCode, 0) << stepped.out;
  EXPECT_EQ(plain.out, stepped.out);
}

// `text` reads what the player reads: a hidden object or one without a text is an error.
TEST(DriverShellTest, TextReadsOnlyShownTexts) {
  struct Case {
    const char* script;
    int exit;
    std::string printed;  // the text, or a part of the error
  };
  const std::vector<Case> cases = {
      {"text Main newgame\n", 0, "New Game"},         // a button's title
      {"text Main footer\n", 0, "A card roguelike"},  // a text
      {"text Main helpcom/rules\n", 1, "is hidden"}, {"text Main plate\n", 1, "shows no text"},
      {"text Main nothing\n", 1, "no child"},        {"text Rank list\n", 1, "not shown"},
  };
  for (const Case& c : cases) {
    auto r = RunDriver(c.script);
    EXPECT_EQ(r.exitCode, c.exit) << c.script << r.out;
    ASSERT_FALSE(r.lines.empty()) << c.script;
    const auto& line = r.lines.back();
    std::string got = line.value("text", line.value("error", std::string()));
    EXPECT_NE(got.find(c.printed), std::string::npos) << c.script << got;
  }
}

// Bytes that are not UTF-8 reach the output through a table's error, a path
// or a command word; each is printed as U+FFFD on a line that still parses.
TEST(DriverShellTest, TextThatIsNotUtf8IsPrintedWithReplacementMarks) {
  const std::string badTable = Fixture("config-badbyte");
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> args;
    int exitCode;
    std::string inError;  // a part of the error text, with the mark in place of the byte
  };
  const std::vector<Case> cases = {
      {"--check of a table with a bad byte", "", {"--check", "--config", badTable}, 2, "card.json"},
      {"a run needing that table", "newrun 1 0\n", {"--config", badTable}, 2, "card.json"},
      {"a bad byte in a path", "", {"--config", "/nonexistent/caf\xe9"}, 2, "/nonexistent/caf\uFFFD"},
      {"a bad byte in a command", "fly\xff\xfe\n", {}, 1, "unknown command: fly\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    auto r = RunDriver(c.script, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what << ": " << r.out;
    ASSERT_EQ(r.lines.size(), 1u) << c.what << ": " << r.out;
    ASSERT_TRUE(r.lines[0].contains("error")) << c.what << ": " << r.out;
    std::string error = r.lines[0]["error"];
    EXPECT_NE(error.find(c.inError), std::string::npos) << c.what << ": " << error;
  }
  // The table's own error quotes the byte after "caf": it shows as the mark.
  auto check = RunDriver("", {"--check", "--config", badTable});
  ASSERT_EQ(check.lines.size(), 1u);
  EXPECT_NE(check.lines[0]["error"].get<std::string>().find("\uFFFD"), std::string::npos) << check.out;
}

}  // namespace
}  // namespace pelto::test
