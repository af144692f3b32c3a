// pelto-rankd plays a reported run's recording again and marks the entry
// verified only when the replay ends as claimed; bad recordings are refused
// with a reason, and a replay never holds up the list.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "DriverSession.h"
#include "PlainPlayer.h"
#include "RankServerProcess.h"
#include "VerifiedRuns.h"
#include "net/RankUtils.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

// A driver whose leaderboard is `server`, on a data folder of its own.
std::vector<std::string> Args(const TempDir& data, const RankServerProcess& server) {
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before a driver can be started on the folder. The double braces make a JSON object with one
  // member, not an array.
  std::ofstream(data.Path() + "/prefs.json") << Json{{RankUtils::kServerUrlKey, server.Url()}}.dump();
  return {"--data", data.Path()};
}

// Three runs are played, but only the honest one confirms its death screen; for the other two the
// test posts entry and claim itself, so that it can falsify them. The honest run reports last,
// which lets its verified mark serve as the sign that the earlier replays are over.
TEST(RunReplayServer, AnHonestRunIsVerified_ARaisedScoreOrACutRecordingIsNot) {
  RankServerProcess server({"--rate", "0", "--replay-threads", "1"});
  REQUIRE_SERVER(server);
  TempDir a, b, c;
  DriverSession raised(Args(b, server)), cut(Args(c, server));
  PlayedRun rb = PlayRun(raised, 12), rc = PlayRun(cut, 13);
  const int scoreB = rb.end["role"]["score"].get<int>() + 50, layerB = rb.end["layer"].get<int>();
  ASSERT_TRUE(Post(server, "ReportRankData", Entry(rb.record, scoreB, layerB)).ok);
  // 202 only says that the recording was taken for replay. The raised score is not noticed at this
  // point; it shows later, as an entry that stays unverified.
  EXPECT_EQ(Post(server, "ReportRunReplay", Claim(rb.record, scoreB, layerB)).status, 202);
  const int scoreC = rc.end["role"]["score"].get<int>(), layerC = rc.end["layer"].get<int>();
  ASSERT_TRUE(Post(server, "ReportRankData", Entry(rc.record, scoreC, layerC)).ok);
  RunRecord shortened = rc.record;
  // Only the last five moves go; the claim still names the full run's score and layer, which the
  // shorter replay should not reach. The run must have at least five moves, as the size is
  // unsigned.
  shortened.moves.resize(shortened.moves.size() - 5);
  EXPECT_EQ(Post(server, "ReportRunReplay", Claim(shortened, scoreC, layerC)).status, 202);

  // The honest run goes the game's own way: both reports at the death screen's confirmation.
  DriverSession honest(Args(a, server));
  PlayedRun ra = PlayRun(honest, 11);
  honest.Do("confirm dead");
  honest.Do("run");
  double seconds = WaitVerified(server, ra.record.player);
  // A negative time means that the mark never came.
  EXPECT_GE(seconds, 0) << "the honest run was not verified";
  std::cout << "report to verified mark: " << seconds << " s\n";

  // One worker takes the reports in order: the two before it are done.
  auto board = Board(server);
  // Failing the replay does not remove an entry: all three stay listed, and only the mark differs.
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[ra.record.player]["Score"], ra.end["role"]["score"]);
  EXPECT_FALSE(board[rb.record.player]["Verified"]) << "a raised score";
  EXPECT_FALSE(board[rc.record.player]["Verified"]) << "a recording cut short";
}

TEST(RunReplayServer, ARunContinuedInASecondProcessIsVerified_AndOnlyVerifiedRunsCanBeServed) {
  RankServerProcess server({"--rate", "0"});
  REQUIRE_SERVER(server);
  TempDir data, other;
  {
    DriverSession d(Args(data, server));
    PlainPlayer(d).Play(d.Do("newrun 1 0 seed 11"), 60);
    d.Do("save");
    // The first process must have ended before the second continues from the same data folder, so
    // that the save is complete and has one user.
    EXPECT_EQ(d.Finish(), 0);
  }
  DriverSession c(Args(data, server));
  c.Do("continue");
  ASSERT_TRUE(Shows(PlainPlayer(c).Play(c.Do("run"), 3000), "Dead"));
  const std::string uid = RecordingOf(c).player;
  c.Do("confirm dead");
  c.Do("run");
  EXPECT_GE(WaitVerified(server, uid), 0);

  // An unverified entry beside it, then the same board served verified-only.
  DriverSession d(Args(other, server));
  PlayedRun r = PlayRun(d, 12);
  // Only the entry is posted, with no recording to follow, so nothing can ever verify it.
  ASSERT_TRUE(Post(server, "ReportRankData", Entry(r.record, 1, 1)).ok);
  EXPECT_EQ(Board(server).size(), 2u);
  const std::string db = server.Db();
  EXPECT_EQ(server.Stop(), 0);
  // The new server reads the old one's database, so finding the first run there also shows that
  // its mark was stored on disk and not just held in memory.
  RankServerProcess only({"--verified-only"}, db);
  REQUIRE_SERVER(only);
  auto board = Board(only);
  ASSERT_EQ(board.size(), 1u);
  EXPECT_TRUE(board.count(uid));
}

// The limit of 1 ms matters only for the last, valid recording; the others are refused in the
// answer to their own request. A second thread keeps asking for the list the whole time.
TEST(RunReplayServer, BadRecordingsAreRefusedWithAReasonWhileTheListAnswers) {
  RankServerProcess server({"--rate", "0", "--replay-ms", "1"});
  REQUIRE_SERVER(server);
  TempDir data;
  DriverSession d(Args(data, server));
  PlayedRun run = PlayRun(d, 11);
  const RunRecord& rec = run.record;
  const int score = run.end["role"]["score"].get<int>(), layer = run.end["layer"].get<int>();

  std::atomic<bool> done{false};
  std::atomic<int> lists{0}, failed{0};
  std::thread reader([&] {
    while (!done) {
      (HttpGetSync(server.Url() + "GetRankList").ok ? lists : failed)++;
    }
  });

  // Edits a copy and packs it afresh, so the recording itself stays intact for the next row and
  // for the valid claim at the end.
  auto with = [&](auto edit) {
    RunRecord r = rec;
    edit(r);
    return Claim(r, score, layer);
  };
  RunRecord bomb = rec;  // a million presses: packs small, unpacks past the cap
  bomb.moves.assign(1000000, MoveOf(SimMove::Kind::EndTurn));
  struct Case {
    const char* what;
    std::string body;
    const char* reason;
  };
  // Each row spoils one thing, so the reason can be tied to a single check. The 20001 presses are
  // padded with copies of the last move, whose equal frame numbers do not run backwards. A claim
  // that brings its own Verified member is refused outright, so a client cannot mark itself.
  const Case cases[] = {
      {"not JSON", "{", "not a JSON object"},
      {"a member missing",
       [&] {
         Json j = Claim(rec, score, layer);
         j.erase("Replay");
         return j.dump();
       }(),
       "missing member Replay"},
      {"a member too many",
       [&] {
         Json j = Claim(rec, score, layer);
         j["Verified"] = true;
         return j.dump();
       }(),
       "unknown members"},
      {"not Base64",
       [&] {
         Json j = Claim(rec, score, layer);
         j["Replay"] = "%%%";
         return j.dump();
       }(),
       "not Base64"},
      {"not gzip",
       [&] {
         Json j = Claim(rec, score, layer);
         j["Replay"] = "aGVsbG8=";
         return j.dump();
       }(),
       "not gzip"},
      {"a million presses", Claim(bomb, score, layer).dump(), "unpacks to more than"},
      {"too many presses", with([](RunRecord& r) { r.moves.resize(20001, r.moves.back()); }).dump(), "too long"},
      {"another player",
       [&] {
         Json j = Claim(rec, score, layer);
         j["RoleUid"] = "someone-else";
         return j.dump();
       }(),
       "another player"},
      {"another role",
       [&] {
         Json j = Claim(rec, score, layer);
         j["RoleId"] = 2;
         return j.dump();
       }(),
       "another role"},
      {"unknown tables", with([](RunRecord& r) { r.tables = "fnv1a64:0000000000000000"; }).dump(), "other tables"},
      {"no seed", with([](RunRecord& r) { r.seed = -1; }).dump(), "no seed"},
      {"frames backwards", with([](RunRecord& r) { r.moves.back().frame = 0; }).dump(), "frame order"},
  };
  for (const Case& c : cases) {
    auto res = HttpPostSync(server.Url() + "ReportRunReplay", c.body);
    EXPECT_EQ(res.status, 400) << c.what << ": " << res.body;
    EXPECT_NE(res.body.find(c.reason), std::string::npos) << c.what << ": " << res.body;
  }
  // Within the caps but past the time limit (1 ms here): taken, played, cut off, not verified.
  ASSERT_TRUE(Post(server, "ReportRankData", Entry(rec, score, layer)).ok);
  // The same recording without any edit is accepted, which shows that the refusals above came from
  // the edits.
  EXPECT_EQ(Post(server, "ReportRunReplay", Claim(rec, score, layer)).status, 202);
  // A replay that is cut off leaves no mark to wait for, so the test gives it a fixed time, 300
  // times its limit.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  done = true;
  reader.join();
  // Without at least one answered request, the zero failures below would prove nothing.
  EXPECT_GT(lists.load(), 0);
  EXPECT_EQ(failed.load(), 0);
  EXPECT_FALSE(Board(server)[rec.player]["Verified"]) << "a replay cut off at its limit verifies nothing";
}

}  // namespace
}  // namespace pelto::test
