// The report at the end of a run, through pelto-headless against a scripted
// server: the player is told the score was sent only when the server took it.
#include <gtest/gtest.h>

#include <fstream>

#include "DriverRun.h"
#include "OneShotServer.h"
#include "net/RankUtils.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

// A run of one layer (the fixture's last), won and confirmed: the report goes out.
const char* kFinishRun = "newrun 1 0\nrun\nwinlayer\nrun\nconfirm gameend\nrun\nlogs\n";

TEST(ReportDriverTest, TheScoreIsConfirmedOnlyWhenTheServerTookIt) {
  OneShotServer elsewhere(Reply("200 OK", "stored\n"));
  struct Case {
    const char* what;
    std::string reply;
    bool confirmed;
    std::string logged;  // a part of some log line
  };
  const std::vector<Case> cases = {
      {"stored", Reply("200 OK", "stored\n"), true, "recvmsg:stored\n"},
      {"a redirect", Redirect("302 Found", elsewhere.Url()), false,
       "failed: HTTP 302 redirect to " + elsewhere.Url() + " not followed"},
      {"bad bytes",
       Reply("200 OK",
             "st\xff"
             "ored"),
       false, "the server did not take the report: st\uFFFDored"},
  };
  for (const Case& c : cases) {
    OneShotServer server(c.reply);
    TempDir data;
    std::ofstream(data.Path() + "/prefs.json") << Json{{RankUtils::kServerUrlKey, server.Url()}}.dump();
    auto r = RunDriver(kFinishRun, {"--config", Fixture("net-lastlayer"), "--data", data.Path(), "--seed", "3"});
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.out;
    auto logs = r.With("logs");
    ASSERT_EQ(logs.size(), 1u) << c.what << ": " << r.out;
    bool tip = false, seen = false;
    for (auto& l : logs[0]["logs"]) {
      std::string text = l["text"];
      tip |= text.rfind("tip: ", 0) == 0;
      seen |= text.find(c.logged) != std::string::npos;
    }
    EXPECT_TRUE(server.Received()) << c.what;
    EXPECT_EQ(tip, c.confirmed) << c.what << ": " << r.out;
    EXPECT_TRUE(seen) << c.what << ": " << r.out;
  }
  EXPECT_FALSE(elsewhere.Received());
}

}  // namespace
}  // namespace pelto::test
