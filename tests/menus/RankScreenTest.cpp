// The leaderboard screens through pelto-headless, opened from the main menu:
// the entries a pelto-rankd holds, best first; other players' names shown as
// plain text; one line instead of a list when there is no list to show.
#include <gtest/gtest.h>

#include <fstream>

#include "DriverRun.h"
#include "DriverSession.h"
#include "OneShotServer.h"
#include "RankServerProcess.h"
#include "app/Util.h"
#include "net/RankUtils.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

// The click only starts the request; "run" lets the driver go on until it has ended. A script that
// reads the screen right after this prefix therefore sees the outcome, not the busy mark.
const char* kOpenRank = "click Main rank\nrun\n";

// Builds one report as JSON text. A card takes two numbers in `cards`, its id and then 1 if
// upgraded or 0 if not, so {1101, 1, 1148, 0} is two cards. The lists are raw Json so that a test
// can also pass a malformed one. Pass Json::array() for an empty list, because a bare {} would
// become null.
std::string Entry(const std::string& uid, const std::string& name, int role, int score, int level, int layer,
                  Json treasures, Json cards, int atk, int hp, int hpmax) {
  // Each inner pair starts with a string, which is what makes nlohmann build an object here and
  // not an array of arrays.
  return Json{
      {"RoleUid", uid},     {"RoleName", name},          {"RoleId", role},    {"Score", score}, {"GameLevel", level},
      {"GameLayer", layer}, {"TreasureList", treasures}, {"CardList", cards}, {"Atk", atk},     {"Hp", hp},
      {"HpMax", hpmax}}
      .dump();
}

// A data folder whose preferences point the game at `url`.
std::vector<std::string> Pointing(const TempDir& data, const std::string& url) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a driver can be started with the returned arguments.
  std::ofstream(data.Path() + "/prefs.json") << Json{{RankUtils::kServerUrlKey, url}}.dump();
  // Only the path is handed on, so the caller has to keep its TempDir alive for as long as the
  // driver runs.
  return {"--data", data.Path()};
}

TEST(RankScreenTest, TheServersEntriesBestFirstWithTheirRoleTreasuresAndCards) {
  RankServerProcess server({"--rate", "0"});
  REQUIRE_SERVER(server);
  const std::string markup = "[color=#ff0000]Red[/color]";
  // Sent in the order 340, 520, 90, so the expected 520, 340, 90 cannot come from arrival order.
  // Each answer is asserted, since an entry that was not stored would make the later row checks
  // misleading.
  for (const std::string& e : {Entry("ada", "Ada", 1, 340, 0, 12, {6001, 6002}, {1101, 1, 1148, 0, 1110, 0}, 3, 40, 70),
                               Entry("red", markup, 2, 520, 1, 20, Json::array(), {1101, 0}, 5, 12, 65),
                               Entry("anon", "匿名玩家", 1, 90, 2, 3, {6001}, Json::array(), 0, 0, 70)})
    ASSERT_EQ(HttpPostSync(server.Url() + "ReportRankData", e).body, "stored\n") << e;

  TempDir data;
  // The four "texts" commands print, in order, the board, the first row's page, its cards and the
  // third row's page; the checks below index `lists` by that order. The card view and the first
  // page are closed before another row is clicked.
  auto r = RunDriver(std::string(kOpenRank) +
                         "texts Rank\ntext Rank list/0/name\nclick Rank list/0\nframes 20\ntexts RankRoleInfo\n"
                         "text RankRoleInfo name\nclick RankRoleInfo cardbtn\nframes 20\ntexts CardTempShow\n"
                         "click CardTempShow okbtn\nclick RankRoleInfo closebtn\nclick Rank list/2\nframes 20\n"
                         "texts RankRoleInfo\nstate\n",
                     Pointing(data, server.Url()));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto lists = r.With("texts");
  ASSERT_EQ(lists.size(), 4u) << r.out;
  const Json& rows = lists[0]["texts"];
  struct Row {
    const char *index, *name, *role, *level, *layer, *score;
  };
  // Role 1 is Warden and 2 is Hexer; levels 0, 1 and 2 are Normal, Hard and Nightmare. The layer
  // is shown out of 30, so GameLayer 12 reads "12/30". The c_str() pointer stays valid because
  // `markup` outlives the table.
  const std::vector<Row> expected = {{"1", markup.c_str(), "Hexer", "Hard", "20/30", "520"},
                                     {"2", "Ada", "Warden", "Normal", "12/30", "340"},
                                     {"3", "匿名玩家", "Warden", "Nightmare", "3/30", "90"}};
  // Widget paths count rows from 0 while the index shown to the player counts from 1.
  for (size_t i = 0; i < expected.size(); ++i) {
    std::string at = "list/" + std::to_string(i) + "/";
    EXPECT_EQ(rows[at + "index"], expected[i].index);
    EXPECT_EQ(rows[at + "name"], expected[i].name);
    EXPECT_EQ(rows[at + "role"], expected[i].role);
    EXPECT_EQ(rows[at + "level"], expected[i].level);
    EXPECT_EQ(rows[at + "layer"], expected[i].layer);
    EXPECT_EQ(rows[at + "score"], expected[i].score);
  }
  // Three entries were stored, so a fourth row would be a leftover or a duplicate.
  EXPECT_FALSE(rows.contains("list/3/name"));
  EXPECT_FALSE(rows.contains("status")) << "no busy mark and no message once the list is in";
  auto texts = r.With("text");
  ASSERT_EQ(texts.size(), 2u) << r.out;
  EXPECT_EQ(texts[0]["text"], markup) << "the mark-up is shown, not applied";
  EXPECT_EQ(texts[1]["text"], markup);

  const Json& red = lists[1]["texts"];
  EXPECT_EQ(red["index"], "1");
  EXPECT_EQ(red["role"], "Hexer");
  EXPECT_EQ(red["score"], "Hard - layer 20 - score 520");
  EXPECT_EQ(red["hp"], "12/65");
  EXPECT_EQ(red["atk"], "5");
  EXPECT_EQ(red["notreasure"], "No treasures");
  const Json& cards = lists[2]["texts"];
  EXPECT_EQ(cards["list/0/card/name"], "Strike");
  // The card list {1101, 0} is a single card; its 0 is the upgrade flag and must not turn into a
  // second row.
  EXPECT_FALSE(cards.contains("list/1/card/name"));
  const Json& anon = lists[3]["texts"];
  EXPECT_EQ(anon["index"], "3");
  EXPECT_EQ(anon["name"], "匿名玩家");
  EXPECT_EQ(anon["hp"], "0/70");
  EXPECT_FALSE(anon.contains("notreasure")) << "the entry holds a treasure";
  // The state is taken after the third row's page was opened. CardTempShow is absent because its
  // okbtn closed it, and RankRoleInfo appears once although it was opened twice.
  EXPECT_EQ(r.LastState()["screen"], Json::array({"Main", "Rank", "RankRoleInfo"}));
}

// Names are checked by our server, but the screen shows whatever a server
// sends as plain text: no control characters, at most 32 characters.
TEST(RankScreenTest, NamesAreShownWithoutControlCharactersAndCutTo32) {
  struct Case {
    std::string sent, shown;
  };
  const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  // The literals are split after \x1f and \x7f because a hex escape would swallow the "De" and
  // "C1" that follow. The third case fixes the order of the steps: dropping the control character
  // first leaves 31 x's and "yz", cut to 31 x's and "y"; cutting first would lose the "y". The
  // fourth shows that the limit counts characters, not bytes: one three-byte character and 31 w's
  // make 32 characters in 34 bytes.
  const std::vector<Case> cases = {
      {forty, forty.substr(0, 32)},
      {"Tab\tNew\nline\r\x01\x1f"
       "Del\x7f"
       "C1\u0085\u009fend",
       "TabNewlineDelC1end"},
      {std::string(31, 'x') + "\x07" + "yz", std::string(31, 'x') + "y"},
      {"龍" + std::string(40, 'w'), "龍" + std::string(31, 'w')},
      {"[color=#00ff00]x[/color]", "[color=#00ff00]x[/color]"},
  };
  Json list = Json::array();
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string uid = std::to_string(i) + "u";
    // Entry returns text, so it is parsed back to put an object, not a string, in the list. Scores
    // fall from 100 to 96, which keeps row i equal to case i even if the list is sorted by score.
    list.push_back(Json::parse(
        Entry(uid, cases[i].sent, 1, 100 - static_cast<int>(i), 0, 1, Json::array(), Json::array(), 0, 1, 1)));
  }
  // A scripted reply gets these names to the screen exactly as written, with no server check in
  // between. The body is packed the way the client expects a rank list.
  OneShotServer server(Reply("200 OK", StringUtils::StringCompress(list.dump())));
  TempDir data;
  auto r = RunDriver(std::string(kOpenRank) + "texts Rank\nclick Rank list/0\nframes 20\ntext RankRoleInfo name\n",
                     Pointing(data, server.Url()));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto lists = r.With("texts");
  ASSERT_EQ(lists.size(), 1u) << r.out;
  const Json& rows = lists[0]["texts"];
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(rows["list/" + std::to_string(i) + "/name"], cases[i].shown) << i;
  EXPECT_EQ(r.With("text")[0]["text"], cases[0].shown) << "the entry's own page cuts the same way";
}

// Another server may send what ours refuses: a role and a difficulty this
// game does not have, a card list with a lone number at its end.
TEST(RankScreenTest, AnEntryOurTablesCannotNameStillShows) {
  // The list 1101, 1, 1148 is one whole pair and an id without its flag. Role 99 has no name and
  // falls back to "?", while level 7 falls back to its own number.
  Json list = Json::array({Json::parse(Entry("x", "Odd", 99, 10, 7, 4, {6001}, {1101, 1, 1148}, 2, 3, 4))});
  OneShotServer server(Reply("200 OK", StringUtils::StringCompress(list.dump())));
  TempDir data;
  auto r = RunDriver(std::string(kOpenRank) +
                         "texts Rank\nclick Rank list/0\nframes 20\ntexts RankRoleInfo\nclick RankRoleInfo cardbtn\n"
                         "frames 20\ntexts CardTempShow\n",
                     Pointing(data, server.Url()));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto lists = r.With("texts");
  ASSERT_EQ(lists.size(), 3u) << r.out;
  EXPECT_EQ(lists[0]["texts"]["list/0/role"], "?");
  EXPECT_EQ(lists[0]["texts"]["list/0/level"], "7");
  EXPECT_EQ(lists[1]["texts"]["role"], "?");
  EXPECT_EQ(lists[1]["texts"]["score"], "7 - layer 4 - score 10");
  const Json& cards = lists[2]["texts"];
  EXPECT_EQ(cards["list/0/card/name"], "Strike");
  EXPECT_EQ(cards["list/0/card/plus"], "+") << "shown upgraded";
  EXPECT_FALSE(cards.contains("list/1/card/name")) << "the lone last number is no card";
}

// Instead of an empty list, one line says why there is none.
TEST(RankScreenTest, NoListGivesOneLineSayingWhy) {
  struct Case {
    const char* what;
    // Null stands for the case where no server runs at all.
    std::unique_ptr<OneShotServer> server;
    std::string message;
  };
  // Filled with push_back because a Case owns a unique_ptr and an initializer list would have to
  // copy it.
  std::vector<Case> cases;
  cases.push_back({"nothing listening", nullptr, "The leaderboard server cannot be reached."});
  cases.push_back({"not Base64", std::make_unique<OneShotServer>(Reply("200 OK", "<html>portal</html>")),
                   "The leaderboard server sent an answer that could not be read."});
  // This body unpacks and parses without trouble, so the message must come from the check that the
  // top level is an array.
  cases.push_back({"not a list", std::make_unique<OneShotServer>(Reply("200 OK", StringUtils::StringCompress("{}"))),
                   "The leaderboard server sent an answer that could not be read."});
  cases.push_back({"an error status", std::make_unique<OneShotServer>(Reply("503 Service Unavailable", "later")),
                   "The leaderboard server sent an answer that could not be read."});
  // An empty array is a valid answer, which is why it gets a line of its own and not the
  // unreadable one.
  cases.push_back({"an empty list", std::make_unique<OneShotServer>(Reply("200 OK", StringUtils::StringCompress("[]"))),
                   "No runs have been sent to the leaderboard yet."});
  for (Case& c : cases) {
    std::string url = c.server ? c.server->Url() : "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    TempDir data;
    // The status line is read by itself for its wording, then the whole screen to show that no row
    // stands beside it.
    auto r = RunDriver(std::string(kOpenRank) + "text Rank status\ntexts Rank\n", Pointing(data, url));
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.out;
    ASSERT_EQ(r.With("text").size(), 1u) << c.what << ": " << r.out;
    EXPECT_EQ(r.With("text")[0]["text"], c.message) << c.what;
    EXPECT_FALSE(r.With("texts")[0]["texts"].contains("list/0/name")) << c.what;
  }
}

// The help sheet says what the check mark after a score means.
TEST(RankScreenTest, TheHelpSheetExplainsTheCheckMark) {
  // The help sheet needs no leaderboard answer, so this runs without a server.
  auto r = RunDriverOffline(std::string(kOpenRank) + "click Rank helpbtn\ntext Rank helpcom/rules\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto shown = r.With("text");
  ASSERT_EQ(shown.size(), 1u) << r.out;
  std::string rules = shown[0]["text"];
  EXPECT_NE(rules.find("Each player keeps only their best run."), std::string::npos) << rules;
  EXPECT_NE(rules.find("A \u2713 after a score: the server played the run again"), std::string::npos) << rules;
}

// While the answer is awaited the busy mark shows; an answer held past the
// client's time-out ends in the time-out line.
TEST(RankScreenTest, BusyWhileWaitingThenTheTimeOutLine) {
  // The held answer is an empty list. Had it been used, the line would say that no runs have been
  // sent, so the time-out text cannot be mistaken for its result.
  OneShotServer server(Reply("200 OK", StringUtils::StringCompress("[]")));
  server.Hold();
  TempDir data;
  // A session sends one command at a time, which lets the test look at the screen between the
  // click and the end of the request. `printed` holds only the output of the latest command, hence
  // the size of 1 after each read.
  DriverSession session(Pointing(data, server.Url()));
  session.Do("click Main rank");
  session.Do("text Rank status");
  ASSERT_EQ(session.printed.size(), 1u) << session.out;
  EXPECT_EQ(session.printed[0]["text"], "Fetching the leaderboard...");
  Json s = session.Do("run");
  ASSERT_FALSE(s.is_null()) << session.out;
  session.Do("text Rank status");
  ASSERT_EQ(session.printed.size(), 1u) << session.out;
  EXPECT_EQ(session.printed[0]["text"], "The leaderboard server did not answer in time.");
  // Released only once the time-out line has been read, so the late answer cannot have influenced
  // it.
  server.Release();
  EXPECT_EQ(session.Finish(), 0);
}

// Each showing asks again; the answer replaces the message of the last try.
TEST(RankScreenTest, ShowingTheBoardAgainAsksTheServerAgain) {
  // A real server is used because its content has to change between two showings within one game
  // session.
  RankServerProcess server({"--rate", "0"});
  REQUIRE_SERVER(server);
  TempDir data;
  auto args = Pointing(data, server.Url());
  DriverSession session(args);
  session.Do("click Main rank");
  session.Do("run");
  session.Do("text Rank status");
  ASSERT_EQ(session.printed.size(), 1u) << session.out;
  EXPECT_EQ(session.printed[0]["text"], "No runs have been sent to the leaderboard yet.");
  // Posted straight to the server, past the game, so the running client can learn of the entry
  // only by asking again.
  ASSERT_EQ(HttpPostSync(server.Url() + "ReportRankData",
                         Entry("ada", "Ada", 1, 340, 0, 12, Json::array(), Json::array(), 3, 40, 70))
                .body,
            "stored\n");
  // The board has to be closed first so that the next click counts as a new showing.
  session.Do("click Rank closebtn");
  session.Do("click Main rank");
  session.Do("run");
  session.Do("texts Rank");
  ASSERT_EQ(session.printed.size(), 1u) << session.out;
  EXPECT_EQ(session.printed[0]["texts"]["list/0/name"], "Ada");
  // The earlier "No runs" line must be gone, not merely covered by the new row.
  EXPECT_FALSE(session.printed[0]["texts"].contains("status"));
  EXPECT_EQ(session.Finish(), 0);
}

}  // namespace
}  // namespace pelto::test
