// The profile through pelto-headless: a run played over several sessions on
// one data folder, continued, finished and reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "RankServerProcess.h"
#include "net/RankUtils.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

std::vector<std::string> Args(const TempDir& data) {
  return {"--config", Fixture("profile-run"), "--data", data.Path(), "--seed", "5"};
}

// Wins layers from `from` to `to` - 1 and goes on each time.
std::string Descend(int from, int to) {
  std::string s;
  for (int layer = from; layer < to; ++layer) s += "winlayer\nrun\nnextlayer\nrun\n";
  return s;
}

TEST(ProfileDriverTest, ARunIsPlayedQuitContinuedFinishedAndReported) {
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  RankServerProcess server({"--rate", "0"});
  ASSERT_TRUE(server.Running());
  TempDir data;
  std::ofstream(data.Path() + "/prefs.json") << Json{{RankUtils::kServerUrlKey, server.Url()}}.dump();

  // Session 1: layers 1 to 12, then some changes saved by hand.
  auto first = RunDriver("newrun 1 0\nrun\n" + Descend(1, 12) + "gold 123\ngive treasure 6\nsave\nstate\nquit\n",
                         Args(data));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  auto before = first.LastState();
  ASSERT_EQ(before["layer"], 12);
  EXPECT_EQ(before["role"]["reborn"], 2);  // one at the start, one for winning layer 10

  // Session 2: the profile is read back; the run continues where it was saved.
  auto second = RunDriver("start\nstate\ncontinue\nrun\nstate\n" + Descend(12, 30) + "winlayer\nrun\nstate\n" +
                              "confirm gameend\nrun\nstate\n",
                          Args(data));
  ASSERT_EQ(second.exitCode, 0) << second.out;
  auto states = second.With("screen");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["profile"]["uid"], before["profile"]["uid"]);
  EXPECT_EQ(states[0]["profile"]["run"], Json({{"layer", 12}, {"level", 0}}));
  auto resumed = states[1];
  EXPECT_EQ(resumed["layer"], 12);
  // (The shop chance is not compared: the layer is generated anew and rolls it again.)
  for (auto key : {"gold", "score", "reborn", "soul", "soulmax", "endhp"})
    EXPECT_EQ(resumed["role"][key], before["role"][key]) << key;
  EXPECT_EQ(resumed["treasures"], before["treasures"]);
  auto sortedDeck = [](Json deck) {
    std::vector<int> d = deck.get<std::vector<int>>();
    std::sort(d.begin(), d.end());
    return d;
  };
  EXPECT_EQ(sortedDeck(resumed["deck"]), sortedDeck(before["deck"]));
  EXPECT_EQ(states[2]["layer"], 30);
  EXPECT_NE(std::find(states[2]["screen"].begin(), states[2]["screen"].end(), "GameEnd"), states[2]["screen"].end());
  EXPECT_EQ(states[3]["screen"], Json::array({"Main"}));
  EXPECT_TRUE(states[3]["profile"]["run"].is_null());

  // The finished run was reported once, and is not offered again.
  auto list = RankUtils::DecodeRankList(HttpGetSync(server.Url() + "GetRankList").body);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].RoleUid, before["profile"]["uid"]);
  EXPECT_EQ(list[0].GameLayer, 30);
  auto third = RunDriver("start\nstate\ncontinue\n", Args(data));
  EXPECT_TRUE(third.LastState()["profile"]["run"].is_null());
  EXPECT_EQ(third.exitCode, 1);  // nothing to continue
  EXPECT_NE(third.out.find("continue: no saved run"), std::string::npos);
}

TEST(ProfileDriverTest, SaveWritesTheFileAndAnInterruptedSessionResumesAtTheLayerEntry) {
  TempDir data;
  auto first = RunDriver("newrun 1 0\nrun\n" + Descend(1, 3) + "gold 999\nquit\n", Args(data));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_TRUE(std::filesystem::exists(data.Path() + "/Save/User.s"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() + "/Save/User.s.bak"));
  // The gold set after the last layer entry was never saved.
  auto second = RunDriver("continue\nrun\nstate\n", Args(data));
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
      {"dangling symlink", [](const std::string& p) {
         fs::remove(p);
         fs::create_symlink(p + ".gone", p);
       }},
  };
  for (auto& [what, spoil] : cases) {
    TempDir data;
    auto first = RunDriver("newrun 1 0\nrun\n" + Descend(1, 3) + "state\nquit\n", Args(data));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    std::string uid = first.LastState()["profile"]["uid"];
    spoil(data.Path() + "/Save/User.s");  // the layer-3 save; the backup holds layer 2
    for (int start = 1; start <= 2; ++start) {
      auto r = RunDriver("start\nstate\nquit\n", Args(data));
      ASSERT_EQ(r.exitCode, 0) << r.out;
      EXPECT_EQ(r.LastState()["profile"]["uid"], uid) << what << ", start " << start;
      EXPECT_EQ(r.LastState()["profile"]["run"], Json({{"layer", 2}, {"level", 0}})) << what << ", start " << start;
    }
    auto played = RunDriver("continue\nrun\n" + Descend(2, 4) + "quit\n", Args(data));
    ASSERT_EQ(played.exitCode, 0) << played.out;
    auto last = RunDriver("start\nstate\n", Args(data));
    EXPECT_EQ(last.LastState()["profile"]["uid"], uid) << what;
    EXPECT_EQ(last.LastState()["profile"]["run"], Json({{"layer", 4}, {"level", 0}})) << what;
  }
}

TEST(ProfileDriverTest, ASaveThatCannotBeWrittenIsAnErrorNotASuccess) {
  TempDir data;
  std::ofstream(data.Path() + "/Save") << "a file where the save folder belongs";
  auto r = RunDriver("newrun 1 0\nrun\nsave\n", Args(data));
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_NE(r.lines.back()["error"].get<std::string>().find("could not be written"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace pelto::test
