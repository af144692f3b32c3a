// pelto-rankd killed while reports are being written: every report it
// answered is in the store when it comes back.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "RankServerProcess.h"
#include "net/RankUtils.h"

namespace pelto::test {
namespace {

constexpr int kClients = 8;
constexpr int kPlayersPerClient = 64;  // all of them fit in the served list below

// The best score answered for each player.
class AnsweredScores {
 public:
  void Add(const std::string& uid, int score) {
    std::lock_guard lock(mu_);
    int& best = best_[uid];
    best = std::max(best, score);
    ++count_;
  }
  std::map<std::string, int> Best() const {
    std::lock_guard lock(mu_);
    return best_;
  }
  long Count() const {
    std::lock_guard lock(mu_);
    return count_;
  }

 private:
  mutable std::mutex mu_;
  std::map<std::string, int> best_;
  long count_ = 0;
};

std::string Report(const std::string& uid, int score) {
  RankData r;
  r.RoleUid = uid;
  r.RoleName = "k";
  r.RoleId = 1;
  r.Score = score;
  r.CardList = {101, 1, 102, 0};
  return nlohmann::ordered_json(r).dump();
}

// Reports of one client's players, each score higher than every one sent
// before (so each is a write), on one kept-alive connection until the server
// stops answering. Only a 200 counts as answered.
void SendUntilRefused(int port, int client, std::atomic<int>& nextScore, AnsweredScores& answered) {
  httplib::Client http("127.0.0.1", port);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  std::minstd_rand pick(static_cast<unsigned>(client));
  for (;;) {
    std::string uid = "c" + std::to_string(client) + "p" + std::to_string(pick() % kPlayersPerClient);
    int score = ++nextScore;
    auto res = http.Post("/ReportRankData", Report(uid, score), "application/json");
    if (!res) return;
    if (res->status == 200) answered.Add(uid, score);
  }
}

int KillsWanted() {
  const char* env = std::getenv("PELTO_RANKD_KILLS");  // the long form sets more
  return env ? std::max(1, std::atoi(env)) : 3;
}

TEST(RankServerKill, EveryAnsweredReportOutlivesKillsDuringWriteBursts) {
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  TempDir dir;
  std::string db = dir.Path() + "/board.db";
  const std::vector<std::string> args = {"--rate", "0", "--per-address", "0", "--top", "1000"};
  unsigned seed = std::random_device{}();
  std::minstd_rand rng(seed);
  std::atomic<int> nextScore{0};
  AnsweredScores answered;
  int kills = KillsWanted();
  for (int k = 0; k < kills; ++k) {
    RankServerProcess s(args, db);
    ASSERT_TRUE(s.Running()) << "restart " << k;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
      clients.emplace_back(SendUntilRefused, s.Port(), c, std::ref(nextScore), std::ref(answered));
    std::this_thread::sleep_for(std::chrono::milliseconds(150 + rng() % 350));
    s.Kill();
    for (auto& t : clients) t.join();
  }
  RankServerProcess s(args, db);
  ASSERT_TRUE(s.Running());
  auto res = HttpGetSync(s.Url() + "GetRankList");
  ASSERT_TRUE(res.ok) << res.error;
  std::map<std::string, int> stored;
  for (auto& r : RankUtils::DecodeRankList(res.body)) stored[r.RoleUid] = r.Score;
  long lost = 0;
  for (auto& [uid, score] : answered.Best()) {
    if (stored[uid] >= score) continue;
    if (++lost <= 5) ADD_FAILURE() << uid << ": answered " << score << ", stored " << stored[uid];
  }
  std::cout << "kills " << kills << ", answered reports " << answered.Count() << ", lost " << lost << std::endl;
  EXPECT_EQ(lost, 0) << "players whose answered best is not stored (seed " << seed << ")";
  EXPECT_GT(answered.Count(), 100 * kills);  // the kills came during writes
}

std::map<std::string, int> StoredScores(const RankServerProcess& s) {
  std::map<std::string, int> out;
  auto res = HttpGetSync(s.Url() + "GetRankList");
  EXPECT_TRUE(res.ok) << res.error;
  for (auto& r : RankUtils::DecodeRankList(res.body)) out[r.RoleUid] = r.Score;
  return out;
}

// Whatever a kill or a full disk leaves at the end of the report files
// beside the database (a cut line, bytes that are no entry) costs nothing
// answered, and reports after the restart outlive the next kill.
TEST(RankServerKill, SpoiltTailsOfTheReportFilesLoseNothingAnswered) {
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  TempDir dir;
  std::string db = dir.Path() + "/board.db";
  const std::vector<std::string> args = {"--rate", "0", "--top", "1000"};
  std::map<std::string, int> answered;
  {
    RankServerProcess s(args, db);
    ASSERT_TRUE(s.Running());
    for (int i = 0; i < 40; ++i) {
      std::string uid = "t";
      uid += std::to_string(i % 20);
      ASSERT_EQ(HttpPostSync(s.Url() + "ReportRankData", Report(uid, 100 + i)).status, 200);
      answered[uid] = 100 + i;
    }
    s.Kill();  // right after the answers: the database may not have them yet
  }
  using namespace std::string_literals;
  const std::string tails[] = {"\n1234abcd 7 999 t0 {\"RoleUid\":\"t0\""s, "\ngarbage without an end"s,
                               "\0\0\n\nnot an entry\n\n"s};
  for (const char* suffix : {"-reports-a", "-reports-b"})
    for (const auto& tail : tails) std::ofstream(db + suffix, std::ios::app | std::ios::binary) << tail;
  {
    RankServerProcess s(args, db);
    ASSERT_TRUE(s.Running());
    EXPECT_EQ(StoredScores(s), answered);
    ASSERT_EQ(HttpPostSync(s.Url() + "ReportRankData", Report("t0", 500)).status, 200);
    answered["t0"] = 500;
    s.Kill();
  }
  RankServerProcess s(args, db);
  ASSERT_TRUE(s.Running());
  EXPECT_EQ(StoredScores(s), answered);
}

}  // namespace
}  // namespace pelto::test
