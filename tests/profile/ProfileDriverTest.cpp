// The profile through pelto-headless: a run saved, interrupted and resumed
// over sessions on one data folder; saves that cannot be read or written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProfileTestBase.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

TEST(ProfileDriverTest, SaveWritesTheFileAndAnInterruptedSessionResumesAtTheLayerEntry) {
  TempDir data;
  auto first = RunDriver("newrun 1 0\nrun\n" + Descend(1, 3) + "gold 999\nquit\n", ProfileRunArgs(data));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_TRUE(std::filesystem::exists(data.Path() + "/Save/User.s"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() + "/Save/User.s.bak"));
  // The gold set after the last layer entry was never saved.
  auto second = RunDriver("continue\nrun\nstate\n", ProfileRunArgs(data));
  ASSERT_EQ(second.exitCode, 0) << second.out;
  EXPECT_EQ(second.LastState()["layer"], 3);
  EXPECT_NE(second.LastState()["role"]["gold"], 999);
}

// Two starts that close without a save, then a played layer: the run of the
// backup is what each start finds and what the later save carries on.
TEST(ProfileDriverTest, AnUnusableSaveGivesTheBackupBackForGood) {
  namespace fs = std::filesystem;
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> cases = {
      {"garbage", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "junk"; }},
      {"dangling symlink",
       [](const std::string& p) {
         fs::remove(p);
         fs::create_symlink(p + ".gone", p);
       }},
  };
  for (auto& [what, spoil] : cases) {
    TempDir data;
    auto first = RunDriver("newrun 1 0\nrun\n" + Descend(1, 3) + "state\nquit\n", ProfileRunArgs(data));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    std::string uid = first.LastState()["profile"]["uid"];
    spoil(data.Path() + "/Save/User.s");  // the layer-3 save; the backup holds layer 2
    for (int start = 1; start <= 2; ++start) {
      auto r = RunDriver("start\nstate\nquit\n", ProfileRunArgs(data));
      ASSERT_EQ(r.exitCode, 0) << r.out;
      EXPECT_EQ(r.LastState()["profile"]["uid"], uid) << what << ", start " << start;
      EXPECT_EQ(r.LastState()["profile"]["run"], Json({{"layer", 2}, {"level", 0}})) << what << ", start " << start;
    }
    auto played = RunDriver("continue\nrun\n" + Descend(2, 4) + "quit\n", ProfileRunArgs(data));
    ASSERT_EQ(played.exitCode, 0) << played.out;
    auto last = RunDriver("start\nstate\n", ProfileRunArgs(data));
    EXPECT_EQ(last.LastState()["profile"]["uid"], uid) << what;
    EXPECT_EQ(last.LastState()["profile"]["run"], Json({{"layer", 4}, {"level", 0}})) << what;
  }
}

TEST(ProfileDriverTest, ASaveThatCannotBeWrittenIsAnErrorNotASuccess) {
  TempDir data;
  std::ofstream(data.Path() + "/Save") << "a file where the save folder belongs";
  auto r = RunDriver("newrun 1 0\nrun\nsave\n", ProfileRunArgs(data));
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_NE(r.lines.back()["error"].get<std::string>().find("could not be written"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace pelto::test
