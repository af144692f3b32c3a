// Rewarded ads through the driver on the local ad network: each reward taken
// from its button and seen on the state line, ads closed early, buttons
// pressed with no ad loaded, and the preferences that choose the network and
// the slot. The rebirth's reward and its early close are in
// tests/screens/RunEndFlowTest.cpp.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "AdsPlay.h"

namespace pelto::test {
namespace {

// Reads the names from index 0 up to the first one missing, so an empty list gives no names.
std::vector<std::string> CardNames(const Json& texts) {
  std::vector<std::string> names;
  for (int i = 0; texts.contains("list/" + std::to_string(i) + "/name"); ++i)
    names.push_back(texts["list/" + std::to_string(i) + "/name"]);
  return names;
}

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before a driver session reads it. It has to be written before the session starts.
void WritePrefs(const TempDir& data, const Json& prefs) { std::ofstream(data.Path() + "/prefs.json") << prefs.dump(); }

TEST(AdRewardsTest, TheAdStartBeginsTheRunWithTheBirthBonusOnceWatched) {
  AdsPlay plain;
  // A run started with the ordinary button gives the number to compare with: 40 maximum hit
  // points, against 40 + 20 = 60 after the ad.
  plain.Do("click Main newgame");
  Json normal = plain.Then("click RoleSelect startbtn");
  ASSERT_EQ(normal["role"]["hpmax"], 40) << normal;

  AdsPlay p;
  p.Do("click Main newgame");
  // Gives the first ad time to load; pressed earlier, the button would start a load and show
  // nothing.
  p.Do("frames " + std::to_string(AdsPlay::kLoaded));
  Json s = p.Do("click RoleSelect adbtn");
  EXPECT_EQ(s["ad"], "showing");
  EXPECT_TRUE(AdsPlay::Shown(s, "RoleSelect")) << "nothing starts before the reward";
  EXPECT_EQ(s["role"], nullptr);
  EXPECT_EQ(p.Do("ad finish")["ad"], "loading") << "the next ad loads after a reward";
  // The reward only sets the start going, so the run is played on until the battle is on screen.
  Json won = p.Do("run");
  EXPECT_EQ(won["screen"], Json::parse(R"(["Battle"])"));
  EXPECT_EQ(won["role"]["hpmax"], 60) << "the birth bonus of 20 maximum hit points";
  EXPECT_EQ(won["role"]["hp"], 60);
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(AdRewardsTest, TheLayerEndsAdDrawsThreeNewCardsAndDisablesItsButton) {
  AdsPlay p;
  p.Start();
  p.Then("winlayer");
  p.Settle();
  // The names are read after Settle, so that both lists are taken from a screen at rest.
  auto before = CardNames(p.Printed("texts LayerEnd", "texts"));
  ASSERT_EQ(before.size(), 3u);
  p.Do("click LayerEnd adbtn");
  p.Then("ad finish");
  p.Settle();
  auto after = CardNames(p.Printed("texts LayerEnd", "texts"));
  ASSERT_EQ(after.size(), 3u);
  // This relies on the fixed seed: a free draw could give the same three cards again.
  EXPECT_NE(after, before) << "seed 5 draws other cards";
  // A refused command returns null and leaves its reason in the session's errors, which is where
  // the disabled button shows.
  EXPECT_TRUE(p.Do("click LayerEnd adbtn").is_null()) << "one refresh per layer end";
  EXPECT_THAT(p.session.errors.at(0)["error"].get<std::string>(), ::testing::HasSubstr("takes no touches"));
}

TEST(AdRewardsTest, TheLayerEndsRefreshedCardIsTheOneTaken) {
  AdsPlay p;
  p.Start();
  p.Then("winlayer");
  p.Do("click LayerEnd adbtn");
  p.Then("ad finish");
  p.Settle();
  // Read after the refresh, so a click that still gave the old card would not match.
  auto names = CardNames(p.Printed("texts LayerEnd", "texts"));
  ASSERT_FALSE(names.empty());
  p.Then("click LayerEnd list/0");
  Json deck = p.Printed("deck", "deck");
  ASSERT_FALSE(deck.empty());
  // A taken card goes to the end of the deck, and this fixture names a card by the letter c and
  // its id, so the two can be compared.
  EXPECT_EQ("c" + std::to_string(deck.back()["id"].get<int>()), names[0]);
}

TEST(AdRewardsTest, TheKillTipsAdDrawsAnotherWaitingKillSkill) {
  AdsPlay p;
  Json start = p.Start();
  // The waiting skill is read from the state before the tip opens, since the ad is to replace it
  // with another.
  const int before = start["role"]["nextkill"];
  p.Do("click Battle down/killcom/typebtn");
  p.Settle();
  Json s = p.Do("click KillTip adrefresh");
  EXPECT_FALSE(AdsPlay::Shown(s, "KillTip")) << "the tip closes for the ad";
  EXPECT_EQ(s["ad"], "showing");
  Json after = p.Then("ad finish");
  EXPECT_NE(after["role"]["nextkill"], before);
  // The ad changes which skill is waiting and does not hand it over.
  EXPECT_EQ(after["role"]["killskill"], nullptr);
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(AdRewardsTest, TheMoneyElementsAdGivesFiveTimesItsMoneyAndRemovesIt) {
  AdsPlay p;
  p.Start();
  Json tip = p.OpenPurse();
  ASSERT_TRUE(AdsPlay::Shown(tip, "MoneyTip")) << tip["screen"];
  // Read with the tip already open, so that nothing but the reward lies between the two amounts.
  const int money = tip["money"];
  Json s = p.Do("click MoneyTip adbtn");
  EXPECT_EQ(s["ad"], "showing");
  // ElementCell gives -1 when the element is not on the board, so 0 or more means the purse is
  // still there.
  EXPECT_GE(p.ElementCell(AdsPlay::kPurse), 0) << "nothing is taken before the reward";
  Json after = p.Then("ad finish");
  EXPECT_EQ(after["money"], money + 20) << "a purse of 4, five times";
  EXPECT_EQ(p.ElementCell(AdsPlay::kPurse), -1);
  // Reading the log also empties it, so the lines are kept in a variable for both checks.
  auto logs = p.Logs();
  EXPECT_TRUE(AdsPlay::Has(logs, "adreward fun: 5"));
  EXPECT_TRUE(
      std::any_of(logs.begin(), logs.end(), [](auto& l) { return l.rfind("RewardVars: ElementData ", 0) == 0; }));
}

// An ad closed before its end: the network reports the reward as not valid,
// nothing changes, and a notice says why.
TEST(AdRewardsTest, AnAdClosedEarlyGrantsNothing) {
  struct Case {
    const char* name;
    std::function<void(AdsPlay&)> open;
    const char* button;
    // The members are compared whole, so any change inside role or elements counts as well.
    std::vector<const char*> same;  // state members the reward would change
  };
  const std::vector<Case> cases = {
      {"money", [](AdsPlay& p) { p.OpenPurse(); }, "click MoneyTip adbtn", {"money", "elements"}},
      {"kill skill",
       [](AdsPlay& p) {
         p.Do("click Battle down/killcom/typebtn");
         p.Settle();
       },
       "click KillTip adrefresh",
       {"role"}},
      {"cards", [](AdsPlay& p) { p.Then("winlayer"); }, "click LayerEnd adbtn", {"deck", "money"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each case, so that an ad closed in one cannot affect the next.
    AdsPlay p;
    p.Start();
    c.open(p);
    // The result is dropped on purpose: the call empties the log, so that the lines checked later
    // belong to this ad.
    p.Logs();
    Json before = p.Do(c.button);
    ASSERT_EQ(before["ad"], "showing");
    // 100 of the ad's 300 frames, so it is closed well before its end.
    p.Do("frames 100");
    Json after = p.Do("ad close");
    EXPECT_EQ(after["ad"], "loading");
    // The run goes on after the close, so a reward that arrived late would show in the comparison
    // too.
    after = p.Do("run");
    for (const char* k : c.same) EXPECT_EQ(after[k], before[k]) << k;
    EXPECT_TRUE(p.TipSays("Closed early"));
    auto logs = p.Logs();
    EXPECT_TRUE(AdsPlay::Has(logs, "rewardVideoAd skip "));
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](auto& l) {
      return l.rfind("OnRewardArrived verify:False rewardType:0 extraInfo:", 0) == 0;
    }));
    EXPECT_TRUE(AdsPlay::Has(logs, "rewardVideoAd close "));
    // The skip and close lines above show that the ad ended; this one shows that the reward code
    // was not reached.
    EXPECT_FALSE(std::any_of(logs.begin(), logs.end(), [](auto& l) { return l.rfind("adreward fun", 0) == 0; }));
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
  }
}

TEST(AdRewardsTest, AnAdButtonWithNoAdLoadedLogsItStartsALoadAndGrantsNothing) {
  AdsPlay p;
  // No frame may run before the press, because the first one brings the network's answer and
  // starts a load by itself.
  Json menu = p.Do("click Main newgame");
  ASSERT_EQ(menu["ad"], "none") << "no frame has run: the network has not answered its start";
  Json s = p.Do("click RoleSelect adbtn");
  EXPECT_EQ(s["screen"], Json::parse(R"(["RoleSelect"])"));
  EXPECT_EQ(s["role"], nullptr);
  EXPECT_EQ(s["ad"], "loading");
  EXPECT_TRUE(p.TipSays("No video yet"));
  bool logged = false;
  // The entries are read directly because Logs keeps the texts alone, and here the level matters
  // too.
  for (auto& l : p.Printed("logs", "logs"))
    if (l["text"] == "请先加载广告") logged = l["level"] == "error";
  EXPECT_TRUE(logged);
  // The press started this load. When it ends, the ad waits for a second press and does not open
  // by itself.
  Json later = p.Do("frames " + std::to_string(AdsPlay::kLoaded));
  EXPECT_EQ(later["ad"], "loaded") << "loaded, but not shown: the player presses again";
  EXPECT_EQ(later["role"], nullptr);
  EXPECT_EQ(p.Do("click RoleSelect adbtn")["ad"], "showing");
}

TEST(AdRewardsTest, WithNoAdNetworkEveryButtonSaysSoAndNothingShows) {
  TempDir data;
  // The network is chosen at start-up, so the preference must be in the data folder before the
  // session is made.
  WritePrefs(data, {{"Pelto_AdNetwork", "none"}});
  AdsPlay p({"--data", data.Path()});
  Json s = p.Start();
  EXPECT_EQ(s["ad"], "none");
  const int money = s["money"];
  p.OpenPurse();
  Json after = p.Do("click MoneyTip adbtn");
  EXPECT_EQ(after["ad"], "none");
  EXPECT_EQ(after["money"], money);
  // The purse stays on the board and the money is unchanged, so the player can still take it the
  // ordinary way.
  EXPECT_GE(p.ElementCell(AdsPlay::kPurse), 0);
  EXPECT_TRUE(p.TipSays("No video yet"));
  EXPECT_TRUE(AdsPlay::Has(p.Logs(), "adsupport is nullFalse"));
  // With nothing showing, the driver refuses the command; it is the first error of the session, so
  // the earlier button press raised none.
  EXPECT_TRUE(p.Do("ad finish").is_null());
  EXPECT_EQ(p.session.errors.at(0)["error"], "ad finish: no ad is on screen");
}

// Loads and the countdown fall on the same frames whether idle frames are
// jumped over or stepped one by one.
TEST(AdRewardsTest, TheAdsTimelineIsTheSameWithAndWithoutJumpingIdleFrames) {
  // The frame counts stop on both sides of each change. The ad is still loading after 45 frames
  // and loaded after 46; its countdown is unfinished after 299 frames and complete after 300. The
  // last 5000 idle frames give the jumping a long stretch to get wrong.
  const std::string script =
      "click Main newgame\nframes 45\nstate\nframes 1\nstate\nlogs\nclick RoleSelect adbtn\n"
      "frames 299\nlogs\nframes 1\nlogs\nstate\nframes 5000\nstate\n";
  const std::vector<std::string> args = {"--config", Fixture("ads-basic"), "--seed", "5"};
  std::vector<std::string> stepped = args;
  stepped.push_back("--no-skip");
  // Both runs have the same script, fixture and seed and differ only in the added flag, so their
  // whole output can be compared as text.
  DriverResult jumped = RunDriver(script, args);
  DriverResult each = RunDriver(script, stepped);
  ASSERT_EQ(jumped.exitCode, 0) << jumped.out;
  EXPECT_EQ(jumped.out, each.out);
  auto states = jumped.With("screen");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["ad"], "loading") << "the start's answer comes on frame 1, the ad 45 frames later";
  EXPECT_EQ(states[1]["ad"], "loaded");
  auto logs = jumped.With("logs");
  ASSERT_EQ(logs.size(), 3u);
  auto has = [](const Json& l, const char* text) {
    return std::any_of(l["logs"].begin(), l["logs"].end(), [&](const Json& x) { return x["text"] == text; });
  };
  // Each logs command prints what came since the one before, so the second list covers the 299
  // frames and the third the last frame alone.
  EXPECT_FALSE(has(logs[1], "rewardVideoAd complete ")) << "299 frames of 300";
  EXPECT_TRUE(has(logs[2], "rewardVideoAd complete "));
  EXPECT_EQ(states[2]["ad"], "showing") << "watched, it waits for its close";
  EXPECT_EQ(states[3]["ad"], "showing");
  EXPECT_EQ(states[3]["role"], nullptr) << "no reward before the close";
}

TEST(AdRewardsTest, ThePreferencesChooseTheNetworkAndTheSlot) {
  struct Case {
    Json prefs;
    std::string line;  // logged at start-up
    bool error;
  };
  const std::vector<Case> cases = {
      {{{"Pelto_AdRewardId", ""}}, "OnRewardError: no ad slot id in the request ", true},
      {{{"Pelto_AdNetwork", "sdk"}}, "ad network \"sdk\" is not in this build: no ads", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefs.dump());
    TempDir data;
    WritePrefs(data, c.prefs);
    AdsPlay p({"--data", data.Path()});
    // By this frame an ad would normally be loaded, so "none" cannot just mean that the network is
    // still busy.
    Json s = p.Do("frames " + std::to_string(AdsPlay::kLoaded));
    EXPECT_EQ(s["ad"], "none");
    bool found = false;
    // The text must match in full, and the level must agree with the case; a line with the right
    // words at another level does not count.
    for (auto& l : p.Printed("logs", "logs"))
      if (l["text"] == c.line) found = (l["level"] == "error") == c.error;
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace pelto::test
