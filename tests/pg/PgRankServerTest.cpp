// pelto-rankd on PostgreSQL: several servers on one database. Run through
// tests/pg/with-postgres.sh, which starts a PostgreSQL server of its own and
// names its socket folder in PELTO_PG_HOST; skipped without it.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "RankBoard.h"
#include "VerifiedRuns.h"

namespace pelto::test {
namespace {
using namespace std::chrono_literals;

std::string PgHost() {
  const char* host = std::getenv("PELTO_PG_HOST");
  return host ? host : "";
}

// A fresh database on the test server, dropped at the end.
class PgTestDb {
 public:
  PgTestDb() {
    static int count = 0;
    name_ = "t" + std::to_string(getpid()) + "_" + std::to_string(++count);
    Admin("CREATE DATABASE " + name_);
  }
  ~PgTestDb() { Admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)"); }

  // The address of the database, with `userInfo` (user[:password]) and `name`.
  std::string Url(const std::string& userInfo = "pelto", const std::string& name = "") const {
    return "postgresql://" + userInfo + "@/" + (name.empty() ? name_ : name) + "?host=" + PgHost();
  }
  // The first value of the first row `sql` returns ("" when none).
  std::string Value(const std::string& sql) const { return Run(Url(), sql); }

 private:
  static std::string Run(const std::string& url, const std::string& sql) {
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb(url.c_str()), PQfinish);
    EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c.get(), sql.c_str()), PQclear);
    auto status = PQresultStatus(r.get());
    EXPECT_TRUE(status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) << sql << ": " << PQerrorMessage(c.get());
    return status == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : "";
  }
  void Admin(const std::string& sql) const { Run(Url("pelto", "postgres"), sql); }

  std::string name_;
};

#define REQUIRE_PG()                                                 \
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd"; \
  if (PgHost().empty()) GTEST_SKIP() << "no PostgreSQL server: run through tests/pg/with-postgres.sh"

const std::vector<std::string> kArgs = {"--rate", "0", "--top", "4", "--db-connections", "4"};

void Report(const RankServerProcess& s, const RankData& r) {
  auto res = HttpPostSync(s.Url() + "ReportRankData", RankBody(r));
  ASSERT_EQ(res.status, 200) << res.body;
}

// Reads `s`'s list until it is `want` or `limit` has passed; the list last read.
std::vector<RankData> ListWhen(const RankServerProcess& s, const std::vector<RankData>& want,
                               std::chrono::milliseconds limit = 3s) {
  auto end = std::chrono::steady_clock::now() + limit;
  auto list = RankList(s);
  while (list != want && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(5ms);
    list = RankList(s);
  }
  return list;
}

// Ties broken by the order reached, players improving past others, more
// players than the list holds; sent in turn to each of `servers`.
const std::vector<std::pair<std::string, int>> kReports = {{"a", 5}, {"b", 7}, {"c", 5}, {"d", 9}, {"e", 5},
                                                           {"a", 8}, {"f", 1}, {"c", 7}, {"g", 7}};

void SendAll(const std::vector<const RankServerProcess*>& servers) {
  for (size_t i = 0; i < kReports.size(); ++i)
    Report(*servers[i % servers.size()], RankEntry(kReports[i].first, kReports[i].second));
}

TEST(PgRankServer, TwoServersOnOneDatabaseServeTheListOneSqliteServerServes) {
  REQUIRE_PG();
  RankServerProcess sqlite(kArgs);
  ASSERT_TRUE(sqlite.Running());
  SendAll({&sqlite});
  auto want = RankList(sqlite);
  ASSERT_EQ(RankUids(want), (std::vector<std::string>{"d", "a", "b", "c"}));

  PgTestDb db;
  RankServerProcess a(kArgs, db.Url()), b(kArgs, db.Url());
  ASSERT_TRUE(a.Running() && b.Running());
  EXPECT_TRUE(RankList(a).empty());
  SendAll({&a, &b});
  EXPECT_EQ(ListWhen(a, want), want);
  EXPECT_EQ(ListWhen(b, want), want);
  // A report to one server that changes the list reaches the other's list.
  Report(a, RankEntry("e", 8));
  auto now = RankList(a);
  EXPECT_EQ(RankUids(now), (std::vector<std::string>{"d", "a", "e", "b"}));
  EXPECT_EQ(ListWhen(b, now), now);
  EXPECT_EQ(HttpPostSync(b.Url() + "ReportRankData", RankBody(RankEntry("e", 6))).body, "kept\n");
}

TEST(PgRankServer, ConcurrentReportsForOnePlayerToTwoServersKeepExactlyTheBest) {
  REQUIRE_PG();
  PgTestDb db;
  RankServerProcess a(kArgs, db.Url()), b(kArgs, db.Url());
  ASSERT_TRUE(a.Running() && b.Running());
  HttpGetSync(a.Url() + "GetRankList");  // the HTTP library is set up before the threads start
  // Each thread sends its own scores for the one player, every score once;
  // each report's layer is tied to its score, so a row mixing two reports shows.
  constexpr int kThreads = 8, kEach = 40;
  std::atomic<int> stored{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const RankServerProcess& s = t % 2 ? b : a;
      for (int i = 0; i < kEach; ++i) {
        RankData r = RankEntry("one", (i * 7919 + t * 131) % (kThreads * kEach));
        r.GameLayer = r.Score % 97;
        auto res = HttpPostSync(s.Url() + "ReportRankData", RankBody(r));
        EXPECT_EQ(res.status, 200) << res.body;
        if (res.body == "stored\n") ++stored;
      }
    });
  for (auto& th : threads) th.join();
  int best = kThreads * kEach - 1;
  RankData want = RankEntry("one", best);
  want.GameLayer = best % 97;
  EXPECT_EQ(ListWhen(a, {want}), std::vector<RankData>{want});
  EXPECT_EQ(ListWhen(b, {want}), std::vector<RankData>{want});
  EXPECT_EQ(db.Value("SELECT count(*) || ' ' || max(score) FROM rank"), "1 " + std::to_string(best));
  EXPECT_GE(stored, 1);
  // After it every lower or equal report of the player is kept, on either server.
  EXPECT_EQ(HttpPostSync(b.Url() + "ReportRankData", RankBody(RankEntry("one", best))).body, "kept\n");
}

TEST(PgRankServer, ServersStartingTogetherCreateTheSchemaOnceAndTheBoardOutlivesThem) {
  REQUIRE_PG();
  PgTestDb db;
  {
    std::vector<std::unique_ptr<RankServerProcess>> servers(4);
    std::vector<std::thread> starts;
    for (auto& s : servers) starts.emplace_back([&] { s = std::make_unique<RankServerProcess>(kArgs, db.Url()); });
    for (auto& th : starts) th.join();
    for (auto& s : servers) ASSERT_TRUE(s->Running()) << s->Errors();
    Report(*servers[0], RankEntry("kept", 9));
  }
  EXPECT_EQ(db.Value("SELECT count(*) || ' ' || max(version) FROM rank_schema"), "1 2");
  RankServerProcess again(kArgs, db.Url());
  ASSERT_TRUE(again.Running());
  EXPECT_EQ(RankUids(RankList(again)), std::vector<std::string>{"kept"});
}

// Whole runs of one player (one data folder), each in a driver of its own.
std::vector<PlayedRun> PlayRuns(const TempDir& data, std::initializer_list<int> seeds) {
  std::vector<PlayedRun> runs;
  for (int seed : seeds) {
    DriverSession d({"--data", data.Path()});
    runs.push_back(PlayRun(d, seed));
  }
  return runs;
}

// The announcement alone can make a mark reach another server's list this
// fast: its list would otherwise wait a minute.
const std::vector<std::string> kSlowList = {"--rate", "0", "--top", "4", "--db-connections", "4", "--list-ttl", "60"};

TEST(PgRankServer, ARunVerifiedThroughOneServerIsVerifiedOnEveryServerAndAfterARestart) {
  REQUIRE_PG();
  TempDir data;
  PlayedRun run = PlayRuns(data, {11})[0];
  const std::string uid = run.record.player;
  PgTestDb db;
  {
    RankServerProcess a(kSlowList, db.Url()), b(kSlowList, db.Url());
    std::vector<std::string> onlyArgs = kSlowList;
    onlyArgs.push_back("--verified-only");
    RankServerProcess only(onlyArgs, db.Url());
    ASSERT_TRUE(a.Running() && b.Running() && only.Running());
    Report(b, RankEntry("unverified", 1));
    EXPECT_EQ(RankUids(ListWhen(a, {RankEntry("unverified", 1)})), std::vector<std::string>{"unverified"});
    EXPECT_TRUE(RankList(only).empty());
    // The entry first, read by the other server before the mark is made.
    ASSERT_TRUE(Post(a, "ReportRankData", Entry(run.record, run.Score(), run.Layer())).ok);
    auto seen = RankList(a);
    ASSERT_EQ(ListWhen(b, seen), seen);
    EXPECT_FALSE(Board(b)[uid]["Verified"]);
    EXPECT_EQ(Post(a, "ReportRunReplay", Claim(run.record, run.Score(), run.Layer())).status, 202);
    EXPECT_GE(WaitVerified(a, uid), 0) << a.Errors();
    EXPECT_GE(WaitVerified(b, uid, 3), 0) << "the mark did not reach the other server's list";
    EXPECT_GE(WaitVerified(only, uid, 3), 0);
    EXPECT_EQ(Board(only).size(), 1u) << "a verified-only list serves the verified run alone";
    EXPECT_FALSE(Board(b)["unverified"]["Verified"]);
  }
  RankServerProcess again(kSlowList, db.Url());
  ASSERT_TRUE(again.Running());
  auto board = Board(again);
  ASSERT_EQ(board.size(), 2u);
  EXPECT_TRUE(board[uid]["Verified"]) << "the mark did not outlive the servers";
  EXPECT_FALSE(board["unverified"]["Verified"]);
}

TEST(PgRankServer, AWorseVerifiedRunOfThePlayerLeavesTheBestMarked) {
  REQUIRE_PG();
  TempDir mine, other;
  auto runs = PlayRuns(mine, {11, 12, 13});
  std::sort(runs.begin(), runs.end(), [](const PlayedRun& x, const PlayedRun& y) { return x.Score() < y.Score(); });
  const PlayedRun &worse = runs.front(), &best = runs.back();
  ASSERT_LT(worse.Score(), best.Score()) << "the test needs two scores of one player";
  const PlayedRun fence = PlayRuns(other, {14})[0];
  const std::string uid = best.record.player;

  PgTestDb db;
  std::vector<std::string> oneWorker = kArgs;
  oneWorker.insert(oneWorker.end(), {"--replay-threads", "1"});
  RankServerProcess a(oneWorker, db.Url()), b(oneWorker, db.Url());
  ASSERT_TRUE(a.Running() && b.Running());
  Tell(a, best);
  ASSERT_GE(WaitVerified(b, uid), 0) << a.Errors();
  // The worse run verified on the other server, then another player's: one
  // worker plays them in turn, so the worse is done once the other shows.
  EXPECT_EQ(Post(b, "ReportRunReplay", Claim(worse.record, worse.Score(), worse.Layer())).status, 202);
  Tell(b, fence);
  ASSERT_GE(WaitVerified(a, fence.record.player), 0) << b.Errors();
  EXPECT_TRUE(Board(a)[uid]["Verified"]);
  EXPECT_TRUE(Board(b)[uid]["Verified"]);
  EXPECT_EQ(db.Value("SELECT score FROM rank_verified WHERE role_uid = '" + uid + "'"), std::to_string(best.Score()));
}

TEST(PgRankServer, ServersStartingTogetherOnTheFirstSchemaKeepItsEntries) {
  REQUIRE_PG();
  PgTestDb db;
  // The board as the first schema version made it, with two entries.
  db.Value(
      "CREATE TABLE rank_schema (version integer NOT NULL); INSERT INTO rank_schema VALUES (1);"
      "CREATE SEQUENCE rank_seq;"
      "CREATE TABLE rank (role_uid text PRIMARY KEY, score integer NOT NULL, seq bigint NOT NULL, data text NOT NULL);"
      "CREATE INDEX rank_order ON rank (score DESC, seq);");
  std::vector<RankData> want = {RankEntry("old-b", 9), RankEntry("old-a", 4)};
  for (const RankData& r : want)
    db.Value("INSERT INTO rank VALUES ('" + r.RoleUid + "', " + std::to_string(r.Score) + ", nextval('rank_seq'), '" +
             RankBody(r) + "')");
  std::vector<std::unique_ptr<RankServerProcess>> servers(3);
  std::vector<std::thread> starts;
  for (auto& s : servers) starts.emplace_back([&] { s = std::make_unique<RankServerProcess>(kArgs, db.Url()); });
  for (auto& th : starts) th.join();
  for (auto& s : servers) {
    ASSERT_TRUE(s->Running()) << s->Errors();
    EXPECT_EQ(RankList(*s), want);
    EXPECT_FALSE(Board(*s)["old-a"]["Verified"]);
  }
  EXPECT_EQ(db.Value("SELECT count(*) || ' ' || max(version) FROM rank_schema"), "1 2");
  EXPECT_EQ(db.Value("SELECT count(*) FROM rank_verified"), "0");
  // The upgraded board takes reports as before.
  Report(*servers[1], RankEntry("old-a", 12));
  EXPECT_EQ(RankUids(ListWhen(*servers[2], {RankEntry("old-a", 12), RankEntry("old-b", 9)})),
            (std::vector<std::string>{"old-a", "old-b"}));
}

TEST(PgRankServer, ADatabaseOfANewerSchemaIsRefusedAndLeftAlone) {
  REQUIRE_PG();
  PgTestDb db;
  { RankServerProcess first(kArgs, db.Url()); }
  db.Value("UPDATE rank_schema SET version = 99");
  RankServerProcess s(kArgs, db.Url());
  EXPECT_FALSE(s.Running());
  EXPECT_NE(s.Errors().find("schema is version 99"), std::string::npos) << s.Errors();
  EXPECT_EQ(db.Value("SELECT version FROM rank_schema"), "99");
}

TEST(PgRankServer, APasswordInTheAddressNeverReachesTheLog) {
  REQUIRE_PG();
  PgTestDb db;
  // Trust authentication ignores the password; the database does not exist.
  RankServerProcess s(kArgs, db.Url("pelto:Secr3tPw", "no_such_board") + "&password=0therPw");
  EXPECT_FALSE(s.Running());
  std::string log = s.Errors();
  EXPECT_NE(log.find("no_such_board"), std::string::npos) << log;
  EXPECT_NE(log.find("pelto:***@"), std::string::npos) << log;
  EXPECT_EQ(log.find("Secr3tPw"), std::string::npos) << log;
  EXPECT_EQ(log.find("0therPw"), std::string::npos) << log;
}

TEST(PgRankServer, ServersWhoseConnectionsWereCutReconnectAndCatchUp) {
  REQUIRE_PG();
  PgTestDb db;
  std::vector<std::string> args = kArgs;
  args.insert(args.end(), {"--list-ttl", "1"});
  RankServerProcess a(args, db.Url()), b(args, db.Url());
  ASSERT_TRUE(a.Running() && b.Running());
  Report(a, RankEntry("x", 1));
  // Every connection of both servers, their listeners' too, cut at once.
  db.Value("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE application_name LIKE 'pelto-rankd%'");
  Report(a, RankEntry("y", 2));  // a pooled connection found cut is opened again
  auto want = RankList(a);
  EXPECT_EQ(RankUids(want), (std::vector<std::string>{"y", "x"}));
  EXPECT_EQ(ListWhen(b, want), want);
  Report(b, RankEntry("z", 3));
  EXPECT_EQ(RankUids(ListWhen(a, {RankEntry("z", 3), RankEntry("y", 2), RankEntry("x", 1)})),
            (std::vector<std::string>{"z", "y", "x"}));
}

TEST(PgRankServer, HostileTextIsStoredVerbatimAndMalformedReportsAreRefused) {
  REQUIRE_PG();
  PgTestDb db;
  RankServerProcess s(kArgs, db.Url());
  ASSERT_TRUE(s.Running());
  const std::string name = "a'); DROP TABLE rank;--\"\\";
  Report(s, RankEntry("x", 4, name));
  RankData quoteUid = RankEntry("x'; DROP TABLE rank;--", 9);
  EXPECT_EQ(HttpPostSync(s.Url() + "ReportRankData", RankBody(quoteUid)).status, 400);
  EXPECT_EQ(HttpPostSync(s.Url() + "ReportRankData", "{\"RoleUid\":").status, 400);
  auto list = RankList(s);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].RoleName, name);
}

}  // namespace
}  // namespace pelto::test
