#include <gtest/gtest.h>

#include "DriverRun.h"
#include "platform/Assets.h"

namespace pelto::test {
namespace {

// The shipped tables: a full set that also keeps the content promises --check
// tests (the realistic fixture is sized like the game but is not a consistent
// game, so it serves loading and benchmarks only).
const std::string kFullSet = platform::Assets::DefaultRoot();

TEST(TableCheckTest, AFullSetOfTablesLoads) {
  auto r = RunDriver("", {"--check", "--assets", kFullSet});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.out, "");
}

TEST(TableCheckTest, EveryTableThatCannotLoadIsNamedInOneErrorLine) {
  auto r = RunDriver("", {"--check", "--assets", kFullSet, "--config", Fixture("config-bad")});
  EXPECT_EQ(r.exitCode, 2);
  ASSERT_EQ(r.lines.size(), 1u) << r.out;
  std::string error = r.lines[0].value("error", "");
  for (const char* table : {"\"Skill\"", "\"lang\"", "\"monster\"", "\"battle\"", "\"role\"", "\"card\"", "\"equip\""})
    EXPECT_NE(error.find(std::string("table ") + table), std::string::npos) << table << " in " << error;
  EXPECT_NE(error.find("line 3, column 34"), std::string::npos) << error;
}

TEST(TableCheckTest, MissingGameRecordAndTwoDigitPlaceholdersAreReported) {
  auto r = RunDriver("", {"--check", "--assets", kFullSet, "--config", Fixture("config-check-placeholder")});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  auto has = [&](const std::string& line) { return r.out.find(line + "\n") != std::string::npos; };
  EXPECT_TRUE(has("game 1 id: missing (the game settings record)")) << r.out;
  for (const char* ph : {"Skill 102 desc: placeholder $10 ", "Skill 102 desc: placeholder $atk12 ",
                         "killskill 1 desc: placeholder &11 "})
    EXPECT_NE(r.out.find(ph), std::string::npos) << ph << " in " << r.out;
  EXPECT_EQ(r.out.find("Skill 101"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace pelto::test
