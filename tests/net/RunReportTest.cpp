// The end of a run reported to the leaderboard over the network: the profile
// through pelto-headless against a real pelto-rankd, and in-process with the
// whole game started (the shell's HTTP manager and rank outlet).
#include <gtest/gtest.h>

#include <fstream>

#include "../profile/ProfileTestBase.h"
#include "RankServerProcess.h"
#include "battle/RunFlow.h"
#include "net/RankUtils.h"
#include "platform/curl/CurlHttpClient.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

TEST(ProfileDriverTest, ARunIsPlayedQuitContinuedFinishedAndReported) {
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  RankServerProcess server({"--rate", "0"});
  ASSERT_TRUE(server.Running());
  TempDir data;
  std::ofstream(data.Path() + "/prefs.json") << Json{{RankUtils::kServerUrlKey, server.Url()}}.dump();

  // Session 1: layers 1 to 12, then some changes saved by hand.
  auto first = RunDriver("newrun 1 0\nrun\n" + Descend(1, 12) + "gold 123\ngive treasure 6\nsave\nstate\nquit\n",
                         ProfileRunArgs(data));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  auto before = first.LastState();
  ASSERT_EQ(before["layer"], 12);
  EXPECT_EQ(before["role"]["reborn"], 2);  // one at the start, one for winning layer 10

  // Session 2: the profile is read back; the run continues where it was saved.
  auto second = RunDriver("start\nstate\ncontinue\nrun\nstate\n" + Descend(12, 30) + "winlayer\nrun\nstate\n" +
                              "confirm gameend\nrun\nstate\n",
                          ProfileRunArgs(data));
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
  auto third = RunDriver("start\nstate\ncontinue\n", ProfileRunArgs(data));
  EXPECT_TRUE(third.LastState()["profile"]["run"].is_null());
  EXPECT_EQ(third.exitCode, 1);  // nothing to continue
  EXPECT_NE(third.out.find("continue: no saved run"), std::string::npos);
}

class RunReportTest : public ProfileTest {
 protected:
  RunReportTest() : ProfileTest(&AppMain::StartUp) {}
};

TEST_F(RunReportTest, ConfirmingTheDeathReportsClearsAndSavesTheEndedRun) {
  RankServerProcess server({"--rate", "0"});
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  ASSERT_TRUE(server.Running());
  platform::Http::Install(platform::MakeCurlHttpClient());
  RankUtils::SetServerUrl(server.Url());
  auto& ex = RunAt(6);
  ex.SetScore(77);
  size_t cards = ex.AllCardList.size();
  Views().Show(screen::Battle{});
  Views().Show(screen::Dead{});
  RunFlow::ConfirmDead();
  EXPECT_FALSE(GameData::Player()->Role);
  EXPECT_EQ(GameData::Player()->RoleId, -1);
  EXPECT_FALSE(BattleMgr::Exists());
  EXPECT_FALSE(Views().HasView("Battle"));
  EXPECT_EQ(Views().ShownViews(), std::vector<std::string>{"Main"});
  EXPECT_TRUE(Json::parse(SavedText())["Player"]["Role"].is_null());
  for (int i = 0; i < 500 && platform::Http::Client().InFlight() > 0; ++i) {
    platform::Http::Client().Wait(10);
    platform::FrameClock::Inst().Step();
  }
  EXPECT_NE(Logs().find("tip: Score sent"), std::string::npos);
  auto list = RankUtils::DecodeRankList(HttpGetSync(server.Url() + "GetRankList").body);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].RoleUid, GameData::Player()->Uid);
  EXPECT_EQ(list[0].Score, 77);
  EXPECT_EQ(list[0].GameLayer, 6);
  EXPECT_EQ(list[0].RoleId, 1);
  EXPECT_EQ(list[0].CardList.size(), 2 * cards);
  platform::Http::Install(nullptr);
}

TEST_F(RunReportTest, ConfirmingTheGameEndWithTheServerDownStillEndsTheRunQuietly) {
  platform::Http::Install(platform::MakeCurlHttpClient());
  RankUtils::SetServerUrl("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
  RunAt(30);
  WinLayer();
  ASSERT_TRUE(Views().IsShown("GameEnd"));
  RunFlow::ConfirmGameEnd();
  EXPECT_FALSE(GameData::Player()->Role);
  EXPECT_EQ(Views().ShownViews(), std::vector<std::string>{"Main"});
  for (int i = 0; i < 500 && platform::Http::Client().InFlight() > 0; ++i) {
    platform::Http::Client().Wait(10);
    platform::FrameClock::Inst().Step();
  }
  std::string logs = Logs();
  EXPECT_NE(logs.find("HttpPost"), std::string::npos);
  EXPECT_EQ(logs.find("tip: Score sent"), std::string::npos);  // no confirmation for a failed report
}

}  // namespace
}  // namespace pelto::test
