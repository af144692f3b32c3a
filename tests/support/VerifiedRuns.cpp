/*
 * Plays seeded runs, reports them to a rank server and waits for the server to mark them verified.
 * PlayRun yields the final state and the recording; Tell posts the entry first and then the claim,
 * both with the score and layer of that state. WaitVerified polls Board until the player's entry
 * carries the mark.
 */
#include "VerifiedRuns.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PlainPlayer.h"
#include "app/Util.h"

namespace pelto::test {
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

PlayedRun PlayRun(DriverSession& d, int seed) {
  PlayedRun r;
  r.end = PlainPlayer(d).Play(d.Do("newrun 1 0 seed " + std::to_string(seed)), 3000);
  // A run that uses up its 3000 presses or finishes on GameEnd fails here, since only a death
  // counts.
  EXPECT_TRUE(Shows(r.end, "Dead")) << "seed " << seed << ": the test needs a whole run";
  r.record = RecordingOf(d);
  return r;
}

Json Claim(const RunRecord& rec, int score, int layer) {
  return Json{
      {"RoleUid", rec.player}, {"RoleId", rec.role}, {"Score", score}, {"GameLayer", layer}, {"Replay", rec.Pack()}};
}

Json Entry(const RunRecord& rec, int score, int layer) {
  return Json{{"RoleUid", rec.player},
              {"RoleName", "p"},
              {"RoleId", rec.role},
              {"Score", score},
              {"GameLevel", 0},
              {"GameLayer", layer},
              {"TreasureList", Json::array()},
              {"CardList", Json::array()},
              {"Atk", 0},
              {"Hp", 0},
              {"HpMax", 1}};
}

platform::HttpResponse Post(const RankServerProcess& s, const char* path, const Json& body) {
  return HttpPostSync(s.Url() + path, body.dump());
}

void Tell(const RankServerProcess& s, const PlayedRun& r) {
  EXPECT_TRUE(Post(s, "ReportRankData", Entry(r.record, r.Score(), r.Layer())).ok);
  // 202 means the replay was accepted, not yet judged; WaitVerified waits for the verdict.
  EXPECT_EQ(Post(s, "ReportRunReplay", Claim(r.record, r.Score(), r.Layer())).status, 202);
}

std::map<std::string, Json> Board(const RankServerProcess& s) {
  std::string text = StringUtils::StringDeCompress(HttpGetSync(s.Url() + "GetRankList").body);
  std::map<std::string, Json> out;
  // Parsing an empty text would throw, so it is read as an empty list.
  Json list = Json::parse(text.empty() ? "[]" : text);
  for (auto& e : list) out[e["RoleUid"].get<std::string>()] = e;
  return out;
}

double WaitVerified(const RankServerProcess& s, const std::string& uid, double limitSeconds) {
  auto t0 = Clock::now();
  // The limit is checked before each fetch, so a limit of 0 gives -1 without asking the server.
  while (Clock::now() - t0 < std::chrono::duration<double>(limitSeconds)) {
    auto b = Board(s);
    // The count comes first because b[uid] would insert a null entry, and value() throws on null.
    if (b.count(uid) && b[uid].value("Verified", false))
      return std::chrono::duration<double>(Clock::now() - t0).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

}  // namespace pelto::test
