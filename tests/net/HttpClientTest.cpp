// HttpNetManager and RankUtils over loopback: against pelto-rankd and against
// a scripted one-shot server that records what the client sent.
#include <gtest/gtest.h>

#include "FreshWorld.h"
#include "OneShotServer.h"
#include "RankServerProcess.h"
#include "app/AppConst.h"
#include "app/AppMain.h"
#include "app/Util.h"
#include "net/HttpNetManager.h"
#include "net/RankUtils.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/curl/CurlHttpClient.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

// The head of a reply whose body the server then floods (no length: it ends
// when the connection does).
const std::string kOpenEnded = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
std::string Declared(size_t bytes) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes) + "\r\nConnection: close\r\n\r\n";
}

RankData Entry(const std::string& uid, int score) {
  RankData r;
  r.RoleUid = uid;
  r.RoleName = "匿名玩家";
  r.RoleId = 2;
  r.Score = score;
  r.GameLevel = 1;
  r.GameLayer = 12;
  r.CardList = {101, 1, 102, 0};
  r.Atk = 3;
  r.Hp = 0;
  r.HpMax = 44;
  return r;
}

// The managers and a curl client in a world of the test's own.
class HttpClientTest : public ::testing::Test {
  FreshWorld world_;

 protected:
  void SetUp() override {
    platform::DataFolder::Set(dir_.Path());
    AppMain::Inst().StartUp();
    platform::Http::Install(platform::MakeCurlHttpClient());
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
  }

  HttpNetManager& Net() { return *AppMain::Inst().HttpNetMgr(); }

  // Steps frames (the manager polls on each) until nothing is in flight.
  static void Settle() {
    for (int i = 0; i < 2000 && platform::Http::Client().InFlight() > 0; ++i) {
      platform::Http::Client().Wait(10);
      platform::FrameClock::Inst().Step();
    }
  }
  static std::vector<std::string> Logged(platform::Log::Level level) {
    std::vector<std::string> out;
    for (auto& l : platform::Log::TakeCaptured())
      if (l.level == level) out.push_back(l.text);
    return out;
  }

  TempDir dir_;
};

TEST_F(HttpClientTest, ReportsARunAndReadsTheBoardFromTheServer) {
  RankServerProcess s({"--rate", "0"});
  if (!RankServerProcess::Built()) GTEST_SKIP() << "no pelto-rankd";
  ASSERT_TRUE(s.Running());
  RankUtils::SetServerUrl(s.Url());
  RankUtils::ReportRankData(Entry("p1", 70));
  RankUtils::ReportRankData(Entry("p2", 90));
  Settle();
  auto infos = Logged(platform::Log::Level::Info);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "recvmsg:stored\n"), 2);
  std::vector<RankData> got;
  bool called = false;
  RankUtils::GetRankList([&](const std::string& text) {
    called = true;
    got = RankUtils::DecodeRankList(text);
  });
  Settle();
  ASSERT_TRUE(called);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], Entry("p2", 90));
  EXPECT_EQ(got[1], Entry("p1", 70));
  EXPECT_TRUE(Logged(platform::Log::Level::Error).empty());
  platform::Http::Install(nullptr);  // drop the kept-alive connection before the server stops
}

TEST_F(HttpClientTest, RequestsCarryTheJsonContentTypeAndTheReportIsExactJson) {
  {
    OneShotServer fake(Reply("200 OK", ""));
    Net().HttpGet(fake.Url() + "GetRankList", nullptr);
    Settle();
    auto req = fake.Request();
    EXPECT_EQ(req.rfind("GET /GetRankList HTTP/1.1\r\n", 0), 0u) << req;
    EXPECT_NE(req.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << req;
  }
  OneShotServer fake(Reply("200 OK", ""));
  RankUtils::SetServerUrl(fake.Url().substr(0, fake.Url().size() - 1));  // a missing "/" is added
  RankUtils::ReportRankData(Entry("p1", 5));
  Settle();
  auto req = fake.Request();
  EXPECT_EQ(req.rfind("POST /ReportRankData HTTP/1.1\r\n", 0), 0u) << req;
  EXPECT_NE(req.find("\r\nContent-Type: application/json\r\n"), std::string::npos);
  EXPECT_EQ(req.substr(req.find("\r\n\r\n") + 4),
            R"({"RoleUid":"p1","RoleName":"匿名玩家","RoleId":2,"Score":5,"GameLevel":1,"GameLayer":12,)"
            R"("TreasureList":[],"CardList":[101,1,102,0],"Atk":3,"Hp":0,"HpMax":44})");
  // An empty answer is still a success.
  auto infos = Logged(platform::Log::Level::Info);
  EXPECT_NE(std::find(infos.begin(), infos.end(), "recvmsg:"), infos.end());
}

TEST_F(HttpClientTest, FailuresAreLoggedAndNeverReachTheCallback) {
  struct Case {
    const char* what;
    std::string url;
    std::unique_ptr<OneShotServer> server;
  };
  std::vector<Case> cases;
  cases.push_back({"server down", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", nullptr});
  cases.push_back({"error status", "", std::make_unique<OneShotServer>(Reply("500 Internal Server Error", "boom"))});
  cases.push_back({"refused report", "", std::make_unique<OneShotServer>(Reply("429 Too Many Requests", "wait"))});
  cases.push_back({"redirect", "", std::make_unique<OneShotServer>(Redirect("302 Found", "http://127.0.0.1:1/"))});
  for (auto& c : cases) {
    std::string base = c.server ? c.server->Url() : c.url;
    int calls = 0;
    Net().HttpGet(base + "GetRankList", [&](const std::string&) { ++calls; });
    Settle();
    EXPECT_EQ(calls, 0) << c.what;
    auto errors = Logged(platform::Log::Level::Error);
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].rfind("HttpGet " + base + "GetRankList failed: ", 0), 0u) << errors[0];
  }
  RankUtils::SetServerUrl("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
  RankUtils::ReportRankData(Entry("p", 1));
  Settle();
  auto logs = platform::Log::TakeCaptured();
  ASSERT_EQ(logs.size(), 1u);  // one error line, no confirmation
  EXPECT_EQ(logs[0].level, platform::Log::Level::Error);
}

TEST_F(HttpClientTest, AFrameNeverWaitsForTheNetwork) {
  OneShotServer fake(Reply("200 OK", "late"));
  fake.Hold();
  std::string got;
  Net().HttpGet(fake.Url() + "GetRankList", [&](const std::string& t) { got = t; });
  for (int i = 0; i < 200 && !fake.Received(); ++i) {
    platform::Http::Client().Wait(10);
    platform::FrameClock::Inst().Step();
  }
  ASSERT_TRUE(fake.Received());
  for (int i = 0; i < 5; ++i) platform::FrameClock::Inst().Step();  // frames go on while the answer is held
  EXPECT_EQ(platform::Http::Client().InFlight(), 1);
  EXPECT_TRUE(got.empty());
  fake.Release();
  Settle();
  EXPECT_EQ(got, "late");
}

TEST_F(HttpClientTest, ATransferPastItsTimeOutFails) {
  OneShotServer fake(Reply("200 OK", "never"));
  fake.Hold();
  platform::HttpRequest req;
  req.url = fake.Url();
  req.timeoutMs = 200;
  auto res = HttpSync(req);
  EXPECT_FALSE(res.ok);
  EXPECT_NE(res.error.find("imeout"), std::string::npos) << res.error;
  EXPECT_TRUE(res.timedOut);
  platform::HttpRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  EXPECT_FALSE(HttpSync(refused).timedOut) << "a refused connection is not a time-out";
}

// Whatever the framing, a reply is kept only up to its cap: past it the
// transfer stops at once, its callback never runs and one line says why.
TEST_F(HttpClientTest, AReplyPastItsCapStopsTheTransferAndFails) {
  const size_t cap = platform::HttpRequest::kMaxReplyBytes;
  struct Case {
    const char* what;
    std::string head;
    size_t flood;
  };
  const std::vector<Case> cases = {
      {"a reply that never ends", kOpenEnded, OneShotServer::kEndless},
      {"a declared 200 MB reply", Declared(200u << 20), 200u << 20},
      {"one byte past the cap", kOpenEnded, cap + 1},
  };
  for (const Case& c : cases) {
    OneShotServer fake(c.head, c.flood);
    int calls = 0;
    Net().HttpGet(fake.Url() + "GetRankList", [&](const std::string&) { ++calls; });
    Settle();
    EXPECT_EQ(calls, 0) << c.what;
    auto errors = Logged(platform::Log::Level::Error);
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_NE(errors[0].find("reply larger than 1048576 bytes"), std::string::npos) << errors[0];
    // What left the server is the cap and what the sockets buffer, not the reply.
    EXPECT_LT(fake.Sent(), cap + (16u << 20)) << c.what;
  }
  OneShotServer full(kOpenEnded, cap);
  size_t got = 0;
  Net().HttpGet(full.Url() + "GetRankList", [&](const std::string& t) { got = t.size(); });
  Settle();
  EXPECT_EQ(got, cap);  // a reply of exactly the cap is whole
}

// The list's packed bytes have their own, larger cap (4 MiB). Base64 'A's
// decode to zeros, which is no gzip: a reply that arrives reaches the
// callback (and is refused by the decoder), one past the cap never does.
TEST_F(HttpClientTest, TheRankListIsCappedBeforeItIsUnpacked) {
  struct Case {
    size_t bytes;
    bool arrives;
  };
  for (const Case& c : {Case{2u << 20, true}, Case{(4u << 20) + 4, false}}) {
    OneShotServer fake(Declared(c.bytes), c.bytes);
    RankUtils::SetServerUrl(fake.Url());
    size_t got = 0;
    RankUtils::GetRankList([&](const std::string& t) { got = t.size(); });
    Settle();
    EXPECT_EQ(got, c.arrives ? c.bytes : 0u) << c.bytes;
    auto errors = Logged(platform::Log::Level::Error);
    if (c.arrives) {
      EXPECT_TRUE(errors.empty()) << c.bytes;
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.bytes;
    EXPECT_NE(errors[0].find("reply larger than 4194304 bytes"), std::string::npos) << errors[0];
  }
}

// An answer goes to the log as a short excerpt with its size, its bad bytes
// as U+FFFD; the callback still gets the whole of it.
TEST_F(HttpClientTest, AnAnswerIsLoggedAsABoundedExcerpt) {
  std::string chinese;
  for (int i = 0; i < 100; ++i) chinese += "中";  // 300 bytes: the cut falls inside a character
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string(512u << 10, 'A'), "recvmsg:" + std::string(256, 'A') + "... (524288 bytes)"},
      {chinese, "recvmsg:" + chinese.substr(0, 255) + "... (300 bytes)"},
      {"stored\xff\xfe\n", "recvmsg:stored\uFFFD\uFFFD\n"},
  };
  for (auto& [body, line] : cases) {
    OneShotServer fake(Reply("200 OK", body));
    std::string got;
    Net().HttpPost(fake.Url() + "ReportRankData", "{}", [&](const std::string& t) { got = t; });
    Settle();
    EXPECT_TRUE(got == body) << got.size() << " bytes of " << body.size();
    auto infos = Logged(platform::Log::Level::Info);
    ASSERT_EQ(infos.size(), 1u) << line;
    EXPECT_TRUE(infos[0] == line) << "logged " << infos[0].size() << " bytes, not: " << line;
  }
}

// The player is told the score was sent only for a 2xx carrying the server's
// acknowledgement; a redirect is neither success nor followed.
TEST_F(HttpClientTest, OnlyA2xxWithTheAcknowledgementConfirmsAReport) {
  OneShotServer elsewhere(Reply("200 OK", "stored\n"));
  struct Case {
    const char* what;
    std::string reply;
    std::string error;  // a part of the one error line; empty when confirmed
  };
  const std::vector<Case> cases = {
      {"stored", Reply("200 OK", "stored\n"), ""},
      {"kept", Reply("200 OK", "kept\n"), ""},
      {"an empty answer", Reply("200 OK", ""), ""},
      {"no content", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", ""},
      {"a redirect", Redirect("302 Found", elsewhere.Url() + "ReportRankData"),
       "HTTP 302 redirect to " + elsewhere.Url() + "ReportRankData not followed"},
      {"a permanent redirect", Redirect("308 Permanent Redirect", elsewhere.Url()), "HTTP 308 redirect to "},
      {"a redirect going nowhere", "HTTP/1.1 301 Moved\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
       "HTTP 301 redirect not followed"},
      {"a portal's page", Reply("200 OK", "<html>sign in first</html>"),
       "the server did not take the report: <html>sign in first</html>"},
  };
  for (const Case& c : cases) {
    OneShotServer fake(c.reply);
    RankUtils::SetServerUrl(fake.Url());
    RankUtils::ReportRankData(Entry("p", 1));
    Settle();
    int tips = 0;
    std::vector<std::string> errors;  // about the report (the test has no UI to show the tip in)
    for (auto& l : platform::Log::TakeCaptured()) {
      bool aboutReport = l.text.rfind("HttpPost ", 0) == 0 || l.text.rfind("ReportRankData", 0) == 0;
      if (l.level == platform::Log::Level::Error && aboutReport) errors.push_back(l.text);
      else if (l.text.rfind("tip: ", 0) == 0) ++tips;
    }
    EXPECT_EQ(tips, c.error.empty() ? 1 : 0) << c.what;
    if (c.error.empty()) {
      EXPECT_TRUE(errors.empty()) << c.what << ": " << errors[0];
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.what << ": " << errors[0];
  }
  EXPECT_FALSE(elsewhere.Received());
}

TEST(RankListDecode, AnAnswerThatDoesNotDecodeIsAnEmptyListWithAReason) {
  platform::Log::SetEcho(false);
  platform::Log::SetCapture(true);
  platform::Log::TakeCaptured();
  auto gz = [](const std::string& s) { return StringUtils::StringCompress(s); };
  std::string bomb(5u << 20, '[');
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not Base64", "%%%not base64%%%"},
      {"Base64 of plain text", StringUtils::Base64Encode(Bytes{'h', 'i', '!'})},
      {"cut short", gz(Json::array({Json(Entry("a", 1))}).dump()).substr(0, 40)},
      {"not JSON", gz("[{\"RoleUid\":")},
      {"an object", gz(Json(Entry("a", 1)).dump())},
      {"null", gz("null")},
      {"wrong member type", gz(R"([{"RoleUid":"a","Score":"high"}])")},
      // Numbers that are no 32-bit integer (found by the ranklist fuzzer).
      {"a number beyond int", gz(R"([{"Score":1.3e30}])")},
      {"a fraction", gz(R"([{"Hp":1.5}])")},
      {"an integer beyond 32 bits", gz(R"([{"Atk":4294967297}])")},
      {"a negative beyond 32 bits", gz(R"([{"Atk":-2147483649}])")},
      {"a list entry beyond int", gz(R"([{"CardList":[101,1e20]}])")},
      {"larger than 4 MiB", gz(bomb)},
  };
  for (auto& [what, text] : cases) {
    EXPECT_TRUE(RankUtils::DecodeRankList(text).empty()) << what;
    auto logs = platform::Log::TakeCaptured();
    ASSERT_EQ(logs.size(), 1u) << what;
    EXPECT_EQ(logs[0].text.rfind("rank list ignored: ", 0), 0u) << logs[0].text;
  }
  EXPECT_TRUE(RankUtils::DecodeRankList("").empty());
  EXPECT_TRUE(platform::Log::TakeCaptured().empty());  // an empty answer is simply an empty board
  // Members are read by name: unknown ones ignored, missing ones default.
  auto list = RankUtils::DecodeRankList(gz(R"([{"Score":7,"Extra":1,"RoleUid":"z"},{}])"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Score, 7);
  EXPECT_EQ(list[0].RoleUid, "z");
  EXPECT_EQ(list[1], RankData{});
}

}  // namespace
}  // namespace pelto::test
