// pelto-rankd over loopback: what it stores, ranks and refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "RankBoard.h"
#include "RawConn.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

// Four reports for three players leave three entries: a's 10 gives way to its later 25, so the
// order is b 30, a 25, c 20.
TEST(RankServer, KeepsOneBestEntryPerPlayerBestScoreFirst) {
  RankServerProcess s({"--rate", "0"});
  REQUIRE_SERVER(s);
  EXPECT_TRUE(RankList(s).empty());  // an empty board is an empty list, not an error
  for (auto& [uid, score] : std::vector<std::pair<std::string, int>>{{"a", 10}, {"b", 30}, {"c", 20}, {"a", 25}}) {
    auto res = HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry(uid, score)));
    EXPECT_EQ(res.status, 200) << res.body;
  }
  // A score below the stored one is not an error: the answer is still 200, and only the body tells
  // "kept" from "stored". The list is read after this report, so b at 30 below also shows that the
  // 5 changed nothing.
  auto lower = HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("b", 5)));
  EXPECT_EQ(lower.status, 200);
  EXPECT_EQ(lower.body, "kept\n");
  auto list = RankList(s);
  EXPECT_EQ(RankUids(list), (std::vector<std::string>{"b", "a", "c"}));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], RankEntry("b", 30));  // every member comes back as sent
  EXPECT_EQ(list[1].Score, 25);
}

// All three players reach 50, so only the order of arrival can separate them, and the cut at two
// drops the third. The posts run one after another in this thread, which is what makes that order
// certain.
TEST(RankServer, EqualScoresRankInTheOrderReachedAndTopCutsTheList) {
  RankServerProcess s({"--rate", "0", "--top", "2"});
  REQUIRE_SERVER(s);
  for (auto uid : {"first", "second", "third"}) HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry(uid, 50)));
  EXPECT_EQ(RankUids(RankList(s)), (std::vector<std::string>{"first", "second"}));
  // A better score enters the cached list at once.
  HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("third", 51)));
  // With 51, 50 and 50 on the board, third leads, first keeps its place by having reached 50
  // earlier, and second falls past the cut.
  EXPECT_EQ(RankUids(RankList(s)), (std::vector<std::string>{"third", "first"}));
}

// Eight threads send 40 reports each for the same five players, and the expected result is worked
// out afterwards from the same formula. The top of 10 is above the five players, so the cut hides
// none of them.
TEST(RankServer, ConcurrentReportsKeepExactlyTheBestScoreOfEachPlayer) {
  RankServerProcess s({"--rate", "0", "--top", "10"});
  REQUIRE_SERVER(s);
  HttpGetSync(s.Url() + "GetRankList");  // the HTTP library is set up before the threads start
  auto player = [](int i) { return std::string(1, static_cast<char>('a' + i % 5)); };
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&s, &player, t] {
      for (int i = 0; i < 40; ++i) {
        // Scores for one player go up and down, so a late low report must not replace a higher
        // one. For t = 0, player b gets 37 at i = 1, then 222 % 200 = 22 at i = 6. The loop that
        // computes the expected scores repeats this formula and must change with it.
        int score = (i * 37 + t * 11) % 200;
        HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry(player(i), score)));
      }
    });
  }
  // The list may be read only once all threads have ended; before that, a best score could still
  // be on its way.
  for (auto& th : threads) th.join();
  std::map<std::string, int> best;
  for (int t = 0; t < 8; ++t)
    for (int i = 0; i < 40; ++i) {
      // A new map entry starts at 0, which is a sound floor because the formula gives no negative
      // score.
      int& b = best[player(i)];
      b = std::max(b, (i * 37 + t * 11) % 200);
    }
  auto list = RankList(s);
  ASSERT_EQ(list.size(), 5u);
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Score, best[list[i].RoleUid]) << list[i].RoleUid;
    // Only falling or equal scores are required here. Which of two tied players got there first
    // depends on how the threads ran, so the order of names is not checked.
    if (i > 0) {
      EXPECT_GE(list[i - 1].Score, list[i].Score);
    }
  }
}

// Every report has a new uid, so each one adds a row instead of being answered as "kept". The
// sizes are taken while the server still runs, because SQLite normally empties and removes the log
// when the last connection closes cleanly.
TEST(RankServer, TheWriteAheadLogStaysSmallUnderSteadyWrites) {
  RankServerProcess s({"--rate", "0"});
  REQUIRE_SERVER(s);
  // Each new entry adds a few pages to the log; without checkpoints 900 of
  // them would leave a log of about 10 MiB.
  for (int i = 0; i < 900; ++i) {
    std::string uid = "w";
    uid += std::to_string(i);
    ASSERT_EQ(HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry(uid, i))).status, 200);
  }
  // The bound of 6 MiB lies well under the 10 MiB or so that the log would reach without
  // checkpoints, yet leaves room for it to grow between them.
  EXPECT_LT(std::filesystem::file_size(s.Db() + "-wal"), 6u << 20);
  EXPECT_GT(std::filesystem::file_size(s.Db()), 64u << 10);  // the pages went into the database itself
  // No --top is given here, so 100 out of 900 entries is the server's default cut.
  EXPECT_EQ(RankList(s).size(), 100u);
}

TEST(RankServer, TheBoardOutlivesARestart) {
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  // The folder is declared before both servers, so it is destroyed after them, and the database
  // file stays in place between the two processes.
  TempDir dir;
  std::string db = dir.Path() + "/board.db";
  {
    RankServerProcess s({}, db);
    ASSERT_TRUE(s.Running());
    HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("kept", 9)));
    // The first process has to end before the second opens the same file; an exit code of 0 shows
    // that it shut down in order.
    EXPECT_EQ(s.Stop(), 0);
  }
  RankServerProcess again({}, db);
  ASSERT_TRUE(again.Running());
  EXPECT_EQ(RankUids(RankList(again)), std::vector<std::string>{"kept"});
  // These two reports show that the reloaded score is also the one compared against: 8 is below
  // the restored 9 and is kept out, 10 is above it and is stored.
  EXPECT_EQ(HttpPostSync(again.Url() + "ReportRankData", RankBody(RankEntry("kept", 8))).body, "kept\n");
  EXPECT_EQ(HttpPostSync(again.Url() + "ReportRankData", RankBody(RankEntry("kept", 10))).body, "stored\n");
}

// The final scores are d 9, a 8, b 7, c 7, g 7, e 5 and f 1. Among the sevens b came first, then c
// on its second report, then g, so the top four are d, a, b, c. A restart has to bring back that
// order of arrival as well as the scores.
TEST(RankServer, TheListAfterARestartIsTheListBefore) {
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  TempDir dir;
  std::string db = dir.Path() + "/board.db";
  // Both servers get the same arguments; a different top would make the lists differ for a reason
  // that has nothing to do with the restart.
  const std::vector<std::string> args = {"--rate", "0", "--top", "4"};
  std::vector<RankData> before;
  {
    RankServerProcess s(args, db);
    ASSERT_TRUE(s.Running());
    // Ties broken by the order reached, players improving past others, and
    // more players than the list holds.
    for (auto& [uid, score] : std::vector<std::pair<std::string, int>>{
             {"a", 5}, {"b", 7}, {"c", 5}, {"d", 9}, {"e", 5}, {"a", 8}, {"f", 1}, {"c", 7}, {"g", 7}})
      ASSERT_EQ(HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry(uid, score))).status, 200);
    before = RankList(s);
    EXPECT_EQ(RankUids(before), (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_EQ(s.Stop(), 0);
  }
  RankServerProcess again(args, db);
  ASSERT_TRUE(again.Running());
  EXPECT_EQ(RankList(again), before);
  // A tie with the last entry reached later stays out; a better score enters.
  HttpPostSync(again.Url() + "ReportRankData", RankBody(RankEntry("e", 7)));
  EXPECT_EQ(RankUids(RankList(again)), (std::vector<std::string>{"d", "a", "b", "c"}));
  HttpPostSync(again.Url() + "ReportRankData", RankBody(RankEntry("e", 8)));
  // The new 8 ranks behind a, who had 8 before the restart, and ahead of b's 7, which pushes c out
  // of the four.
  EXPECT_EQ(RankUids(RankList(again)), (std::vector<std::string>{"d", "a", "e", "b"}));
}

struct Refusal {
  const char* what;
  std::string body;
  const char* reason;  // part of the one-line answer
};

// Starts from a valid entry and replaces one member, so a refusal can only come from that member.
// The value may be of any JSON type, including ones the member does not allow.
std::string With(const char* member, const Json& value) {
  Json j = RankEntry("u", 1);
  j[member] = value;
  return j.dump();
}

TEST(RankServer, RefusesMalformedReportsWithAOneLineReason) {
  RankServerProcess s({"--rate", "0"});
  REQUIRE_SERVER(s);
  // One good report goes in first, so the last check can tell "nothing refused was stored" from a
  // list that is empty for another reason.
  HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("before", 3)));
  Json missing = RankEntry("u", 1);
  missing.erase("Hp");
  Json extra = RankEntry("u", 1);
  extra["Admin"] = true;
  // Several rows sit just past a limit: 257 treasures against 256, 33 characters against 32.
  // 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, and the unsigned value is 2^64
  // - 1, which would read as -1 if taken as signed. In the odd card list, 102 has no flag after
  // it. The deep nesting is balanced and so well-formed JSON; it is refused because its outer
  // value is an array.
  const std::vector<Refusal> cases = {
      {"empty body", "", "not JSON"},
      {"not JSON", "{\"RoleUid\":", "not JSON"},
      {"an array", "[1,2]", "object"},
      {"missing member", missing.dump(), "missing member Hp"},
      {"unknown member", extra.dump(), "unknown member"},
      {"score as text", With("Score", "9"), "Score must be an integer"},
      {"fractional layer", With("GameLayer", 2.5), "GameLayer must be an integer"},
      {"negative layer", With("GameLayer", -1), "GameLayer is out of range"},
      {"negative role id", With("RoleId", -3), "RoleId is out of range"},
      {"score past 32 bits", With("Score", 4294967296LL), "Score is out of range"},
      {"huge unsigned", With("Atk", 18446744073709551615ULL), "Atk is out of range"},
      {"negative treasure id", With("TreasureList", Json::array({1, -2})), "TreasureList is out of range"},
      {"too many treasures", With("TreasureList", Json(std::vector<int>(257, 1))), "more than 256"},
      {"odd card list", With("CardList", Json::array({101, 1, 102})), "a card id and an upgrade flag"},
      {"upgrade flag 2", With("CardList", Json::array({101, 2})), "0 or 1"},
      {"nested list", With("CardList", Json::array({Json::array({1})})), "CardList must be an integer"},
      {"name of 33 characters", With("RoleName", std::string(33, 'x')), "at most 32"},
      {"name with a control character", With("RoleName", "a\nb"), "at most 32"},
      {"empty uid", With("RoleUid", ""), "RoleUid"},
      {"uid with quotes", With("RoleUid", "x'; DROP TABLE rank;--"), "RoleUid"},
      {"uid as number", With("RoleUid", 12), "RoleUid"},
      {"deep nesting", std::string(20000, '[') + std::string(20000, ']'), "object"},
  };
  for (auto& c : cases) {
    auto res = HttpPostSync(s.Url() + "ReportRankData", c.body);
    EXPECT_EQ(res.status, 400) << c.what;
    EXPECT_NE(res.body.find(c.reason), std::string::npos) << c.what << ": " << res.body;
    // The first newline must also be the last character. An empty body would pass this line, since
    // npos equals 0 - 1 in size_t, so the reason check above has to stay, with a non-empty reason
    // in every row.
    EXPECT_EQ(res.body.find('\n'), res.body.size() - 1) << c.what << ": the reason is one line";
  }
  // Invalid UTF-8 cannot be built through the JSON library; send it raw.
  std::string badUtf8 = RankBody(RankEntry("u", 1));
  // This needs the default name to hold these characters unescaped; otherwise find returns npos
  // and replace throws. The three bytes of the first character give way to C3, which opens a
  // two-byte sequence, and 28, which cannot continue one.
  badUtf8.replace(badUtf8.find("匿名玩家"), 3, "\xC3\x28\x41");
  EXPECT_EQ(HttpPostSync(s.Url() + "ReportRankData", badUtf8).status, 400);
  EXPECT_EQ(RankUids(RankList(s)), std::vector<std::string>{"before"});  // nothing refused was stored
}

TEST(RankServer, StoresHostileTextVerbatimThroughBoundParameters) {
  RankServerProcess s({"--rate", "0"});
  REQUIRE_SERVER(s);
  // The name holds a single quote, a statement end, a comment mark, a double quote and a
  // backslash, so it would break both SQL text put together by hand and careless JSON escaping.
  const std::string name = "a'); DROP TABLE rank;--\"\\";
  ASSERT_EQ(HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("x", 4, name))).status, 200);
  // A second report and a list of two show that the table still takes and returns rows after the
  // hostile name.
  HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("y", 2)));
  auto list = RankList(s);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].RoleName, name);
}

TEST(RankServer, LimitsReportsPerAddressPerMinute) {
  RankServerProcess s({"--rate", "2"});
  REQUIRE_SERVER(s);
  EXPECT_EQ(HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("a", 1))).status, 200);
  EXPECT_EQ(HttpPostSync(s.Url() + "ReportRankData", "garbage").status, 400);  // counts too
  // This report is well formed, so only the limit can refuse it: the stored one and the garbage
  // have used up both places.
  auto third = HttpPostSync(s.Url() + "ReportRankData", RankBody(RankEntry("b", 2)));
  EXPECT_EQ(third.status, 429);
  EXPECT_FALSE(third.body.empty());
  // Reading the list is not limited.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(HttpGetSync(s.Url() + "GetRankList").ok);
  EXPECT_EQ(RankUids(RankList(s)), std::vector<std::string>{"a"});
}

// A known path asked with the wrong method gets the same 404 as an unknown path, not a 405.
TEST(RankServer, UnknownPathsAndMethodsAreRefused) {
  RankServerProcess s;
  REQUIRE_SERVER(s);
  EXPECT_EQ(HttpGetSync(s.Url() + "ReportRankData").status, 404);
  EXPECT_EQ(HttpGetSync(s.Url() + "../etc/passwd").status, 404);
  EXPECT_EQ(HttpPostSync(s.Url() + "GetRankList", "{}").status, 404);
}

// One request sent by hand with an Origin header, as a browser sends it; the whole answer.
std::string FromOrigin(int port, const std::string& method, const std::string& path, const std::string& origin) {
  RawConn conn(port);
  std::string head = method + " /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!origin.empty()) head += "Origin: " + origin + "\r\n";
  if (method == "OPTIONS")
    head += "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: content-type\r\n";
  // The request ends with the blank line and carries neither a body nor a length, so this helper
  // suits GET and OPTIONS but not a POST report.
  conn.Send(head + "\r\n");
  return conn.Read(2000);
}

TEST(RankServer, NamesOnlyTheConfiguredWebOriginBackToBrowsers) {
  const std::string page = "http://192.168.1.5:8080";
  RankServerProcess open({"--cors-origin", page});
  RankServerProcess closed;
  REQUIRE_SERVER(open);
  ASSERT_TRUE(closed.Running());
  // The line end is part of the searched text, so a longer origin that merely begins with the
  // page's address does not count as a match.
  const std::string allowHeader = "Access-Control-Allow-Origin: " + page + "\r\n";
  struct Case {
    const RankServerProcess* server;
    std::string method, path, origin;
    int status;
    bool allowed;
  };
  // A foreign origin is refused only at the preflight. Its plain GET still gets 200, but without
  // the allow header, and it is the browser that then keeps the answer from the page. The origin
  // that continues the allowed one with ".evil.example" would slip through a comparison by prefix.
  const Case cases[] = {
      {&open, "OPTIONS", "ReportRankData", page, 204, true},
      {&open, "OPTIONS", "GetRankList", page, 204, true},
      {&open, "GET", "GetRankList", page, 200, true},
      {&open, "OPTIONS", "ReportRankData", "http://evil.example", 403, false},
      {&open, "GET", "GetRankList", "http://evil.example", 200, false},
      {&open, "GET", "GetRankList", page + ".evil.example", 200, false},
      {&open, "GET", "GetRankList", "", 200, false},
      {&closed, "GET", "GetRankList", page, 200, false},
  };
  for (const Case& c : cases) {
    std::string answer = FromOrigin(c.server->Port(), c.method, c.path, c.origin);
    SCOPED_TRACE(c.method + " " + c.path + " from " + c.origin + (c.server == &closed ? " (no option)" : ""));
    EXPECT_EQ(StatusOf(answer), c.status) << answer;
    EXPECT_EQ(answer.find(allowHeader) != std::string::npos, c.allowed) << answer;
    if (c.allowed && c.method == "OPTIONS") {
      EXPECT_NE(answer.find("Access-Control-Allow-Methods: GET, POST\r\n"), std::string::npos) << answer;
      EXPECT_NE(answer.find("Access-Control-Allow-Headers: Content-Type\r\n"), std::string::npos) << answer;
    }
  }
  // Without the option a preflight is not answered as one.
  EXPECT_NE(StatusOf(FromOrigin(closed.Port(), "OPTIONS", "ReportRankData", page)), 204);
}

}  // namespace
}  // namespace pelto::test
