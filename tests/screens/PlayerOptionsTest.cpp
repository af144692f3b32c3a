// What a player sets and keeps around the runs, through the driver: the
// animation speed (a run plays the same at 1x and 4x), a typed seed (the same
// first layer every time, shown again on the end screens), the run history
// across a restart, the desktop keys and the battle's game menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "DriverRun.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// Two layers' worth of taps, plays and rounds on a seeded run.
const char* kPlayed =
    "newrun 2 1 seed 1234\nrun\n"
    "tap 5\nrun\ntap 10\nrun\nplay 0 5\nrun\nplay 0 6\nrun\nendturn\nrun\n"
    "tap 9\nrun\nplay 0 9\nrun\nplay 0 10\nrun\nendturn\nrun\n"
    "play 0 14\nrun\nendturn\nrun\nstate\n";

// The two runs differ in nothing but the leading `speed 4`. The checks on the round and the lost
// health come first, because two scripts that did nothing would also end in equal states. The
// final comparison is of the whole state as text, so even the order of the members has to agree.
TEST(PlayerOptionsTest, ASeededRunEndsInTheSameStateAtEveryAnimationSpeed) {
  DriverResult slow = RunDriver(kPlayed, {"--seed", "3"});
  DriverResult fast = RunDriver(std::string("speed 4\n") + kPlayed, {"--seed", "3"});
  ASSERT_EQ(slow.exitCode, 0) << slow.out;
  ASSERT_EQ(fast.exitCode, 0) << fast.out;
  Json a = slow.LastState(), b = fast.LastState();
  ASSERT_GE(a["round"].get<int>(), 3) << "the script should have played rounds";
  EXPECT_LT(a["role"]["hp"].get<int>(), a["role"]["hpmax"].get<int>()) << "monsters should have struck";
  EXPECT_EQ(a.dump(), b.dump());
}

TEST(PlayerOptionsTest, FourTimesTheSpeedTakesAQuarterOfTheFrames) {
  // A monster's attack plays for a fixed game time: 4x reaches the player's
  // turn again in a quarter of the drawn frames.
  const char* script = "newrun 2 1 seed 1234\nrun\ntap 5\nrun\ntap 10\nrun\nendturn\nframes 40\nstate\n";
  DriverResult slow = RunDriver(script);
  DriverResult fast = RunDriver(std::string("speed 4\n") + script);
  ASSERT_EQ(slow.exitCode, 0) << slow.out;
  ASSERT_EQ(fast.exitCode, 0) << fast.out;
  // The 40 frames are chosen to fall between two bounds: the round's end must last longer than 40
  // steps and be over by 160. A change to the length of the attack may call for another number
  // here.
  EXPECT_TRUE(slow.LastState()["playing"].get<bool>()) << "40 frames at 1x are still inside the round's end";
  EXPECT_FALSE(fast.LastState()["playing"].get<bool>()) << "160 steps at 4x are past it";
}

// Goes through the menu and the seed field as a player would, instead of `newrun ... seed`, so the
// field's own reading of the number is part of the test. The state printed at the end is the first
// layer as it opened.
std::string StartTyped(const std::string& seed) {
  return "click Main newgame\nframes 20\nclick RoleSelect seed\ntype " + seed +
         "\nclick RoleSelect startbtn\nrun\nstate\n";
}

// What a layer holds when it opens.
Json Layout(const Json& s) {
  Json units = Json::array();
  for (auto& m : s["monsters"]) units.push_back({m["id"], m["cell"], m["hp"]});
  for (auto& e : s["elements"]) units.push_back({e["id"], e["cell"]});
  return Json{{"units", units}, {"closed", s["closed"]}, {"hand", s["hand"]}, {"deck", s["deck"]}};
}

TEST(PlayerOptionsTest, ATypedSeedOpensTheSameFirstLayerEveryTimeAndTheEndScreenShowsIt) {
  // Different generator states before the start: only the typed seed counts.
  DriverResult first = RunDriver(StartTyped("4242"), {"--seed", "1"});
  // The commands after the start finish the run: the round ends, the offer to be reborn is
  // declined, and the seed is read from the Dead screen. They come after the state line, so the
  // layout compared is still the untouched one.
  DriverResult again =
      RunDriver(StartTyped("4242") + "attr 2 1\nendturn\nrun\nreborn decline\nrun\ntext Dead seed\n", {"--seed", "99"});
  DriverResult other = RunDriver(StartTyped("4243"), {"--seed", "1"});
  for (auto* r : {&first, &again, &other}) ASSERT_EQ(r->exitCode, 0) << r->out;
  Json a = Layout(first.With("screen").at(0)), b = Layout(again.With("screen").at(0));
  EXPECT_EQ(a.dump(), b.dump());
  // Equal layouts prove little if every seed gave the same layer; 4243 must give another one.
  EXPECT_NE(a.dump(), Layout(other.With("screen").at(0)).dump()) << "another seed, another layer";
  auto seedText = again.With("text");
  ASSERT_EQ(seedText.size(), 1u) << again.out;
  EXPECT_EQ(seedText[0]["text"], "Seed 4242");
}

// The field accepts the ten digits as typed; the refusal comes at the start button. 9999999999 is
// above 2147483647, the largest signed 32-bit value, and must be turned down rather than cut to
// fit.
TEST(PlayerOptionsTest, ASeedOutsideTheRangeIsRefusedWithATipAndStartsNothing) {
  DriverResult r = RunDriver(
      "click Main newgame\nframes 20\nclick RoleSelect seed\ntype 9999999999\ntext RoleSelect seed\n"
      "click RoleSelect startbtn\ntips\nstate\n"
      "click RoleSelect seed\ntype x1\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.With("text").at(0)["text"], "9999999999");
  EXPECT_THAT(r.With("tips").at(0)["tips"].dump(), HasSubstr("0 to 2147483647"));
  EXPECT_EQ(r.LastState()["screen"], Json::parse(R"(["RoleSelect"])"));
}

TEST(PlayerOptionsTest, AFinishedRunIsListedInTheHistoryAfterARestart) {
  TempDir data;
  // The two finished runs share this data folder and the fixture's tables. The third run gets the
  // folder but not the --config, so its history can have come from nowhere but the stored data.
  std::vector<std::string> args = {"--config", Fixture("run-three-layers"), "--data", data.Path(), "--seed", "3"};
  DriverResult died =
      RunDriver("newrun 1 0 seed 77\nrun\nattr 2 2\nendturn\nrun\nreborn decline\nrun\nconfirm dead\n", args);
  DriverResult won = RunDriver("newrun 1 2 seed 5\nrun\nlayer 3\nrun\nwinlayer\nrun\nconfirm gameend\n", args);
  ASSERT_EQ(died.exitCode, 0) << died.out;
  ASSERT_EQ(won.exitCode, 0) << won.out;
  // The shipped tables name the roles and difficulties on the rows.
  DriverResult later = RunDriver("history\nclick Main history\nframes 20\ntexts History\nstate\nescape\nstate\n",
                                 {"--data", data.Path()});
  ASSERT_EQ(later.exitCode, 0) << later.out;
  Json runs = later.With("history").at(0)["history"];
  ASSERT_EQ(runs.size(), 2u);
  // The latest run comes first: entry 0 is the win played second, with seed 5 and difficulty 2,
  // and entry 1 the death with seed 77.
  EXPECT_EQ(runs[0]["won"], true);
  EXPECT_EQ(runs[0]["level"], 2);
  EXPECT_EQ(runs[0]["layer"], 3);
  EXPECT_EQ(runs[0]["seed"], 5);
  EXPECT_EQ(runs[1]["won"], false);
  EXPECT_EQ(runs[1]["role"], 1);
  EXPECT_EQ(runs[1]["layer"], 1);
  EXPECT_EQ(runs[1]["seed"], 77);
  std::string shown = later.With("texts").at(0)["texts"].dump();
  EXPECT_THAT(shown, HasSubstr("Layer 1 - score 0 - seed 77"));
  EXPECT_THAT(shown, HasSubstr("Warden - Normal"));
  EXPECT_THAT(shown, HasSubstr("Fell"));
  EXPECT_THAT(shown, HasSubstr("Won"));
  auto states = later.With("screen");
  EXPECT_EQ(states.at(0)["screen"], Json::parse(R"(["Main","History"])"));
  EXPECT_EQ(states.at(1)["screen"], Json::parse(R"(["Main"])")) << "Escape goes back to the menu";
}

// Seed 5: cells 5 and 10 open a monster on cell 14, and the hand starts with
// a Strike, which may only hit a revealed monster.
const char* kOpened = "newrun 1 0 seed 5\nrun\ntap 5\nrun\ntap 10\nrun\nstate\n";

// The script prints five `keyhold` and five `state` lines, and the indexes below follow that
// order, with state 0 coming from kOpened. A line added to the script moves the ones after it.
TEST(PlayerOptionsTest, KeysPickACardAndPlayItOnTheCellOfTheBlock) {
  DriverResult r = RunDriver(std::string(kOpened) +
                             "key 1\nkeyhold\nstate\n"       // Strike held up, its one cell marked
                             "key q\nkeyhold\ntips\n"        // cell 4 is outside its range: still held
                             "key c\nrun\nkeyhold\nstate\n"  // cell 14: played
                             "key 9\nkeyhold\n"              // no ninth card
                             "key 2\nkey backspace\nkeyhold\nstate\n"
                             "key space\nrun\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto held = r.With("keyheld");
  auto states = r.With("screen");
  ASSERT_EQ(held.size(), 5u);
  ASSERT_EQ(states.size(), 5u);
  // The steps below rely on this card being first in the hand; a change to the seed's deal shows
  // up here and not as a puzzling failure further down.
  ASSERT_EQ(states[0]["hand"][0], 1101) << "the premise";
  // The number is the card's place in the hand counted from 0, so key 1 gives 0; -1 means that no
  // card is held.
  EXPECT_EQ(held[0]["keyheld"], 0);
  EXPECT_EQ(held[0]["hints"], true) << "the cells show their keys while a card is held";
  EXPECT_EQ(states[1]["cardrange"], Json::parse("[14]"));
  EXPECT_EQ(states[1]["view"]["marked"], 1);
  EXPECT_EQ(held[1]["keyheld"], 0) << "a refused cell keeps the card held";
  EXPECT_THAT(r.With("tips").at(0)["tips"].dump(), HasSubstr("cannot be played on that cell"));
  EXPECT_EQ(held[2]["keyheld"], -1);
  EXPECT_EQ(held[2]["hints"], false);
  // Playing takes exactly one card out of the hand, and the monster at index 1 must have lost
  // health by it.
  EXPECT_EQ(states[2]["hand"].size(), states[0]["hand"].size() - 1);
  EXPECT_LT(states[2]["monsters"][1]["hp"].get<int>(), states[0]["monsters"][1]["hp"].get<int>());
  EXPECT_EQ(held[3]["keyheld"], -1);
  EXPECT_EQ(held[4]["keyheld"], -1) << "Backspace puts the card back";
  // Putting a card back costs nothing: the hand is the same as before key 2, and no cells stay
  // marked.
  EXPECT_EQ(states[3]["hand"], states[2]["hand"]);
  EXPECT_EQ(states[3]["cardrange"], nullptr);
  EXPECT_EQ(states[4]["round"], states[3]["round"].get<int>() + 1) << "Space ends the round";
}

// State 0 comes from kOpened and the other six follow the Escapes and the quit in turn. Escape
// undoes the nearest thing first: a held card, then an open popup, and with neither it opens the
// menu that fits the screen.
TEST(PlayerOptionsTest, EscapeOpensTheGameMenuInABattleAndTheSettingsOnTheMenu) {
  DriverResult r = RunDriver(std::string(kOpened) +
                             "key escape\nstate\nkey escape\nstate\n"  // the game menu, closed again
                             "key 1\nkey escape\nkeyhold\nstate\n"     // first the held card goes back
                             "click Battle up/setbtn\nframes 20\nclick GameMenu quitbtn\nrun\nstate\n"
                             "key escape\nframes 20\nstate\nclick Set name\nkey escape\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto s = r.With("screen");
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[1]["screen"], Json::parse(R"(["Battle","GameMenu"])"));
  EXPECT_EQ(s[2]["screen"], Json::parse(R"(["Battle"])"));
  // Had the same key press also opened the game menu, it would be listed here after the battle.
  EXPECT_EQ(s[3]["screen"], Json::parse(R"(["Battle"])")) << "Escape with a card held only puts it back";
  EXPECT_EQ(r.With("keyheld").at(0)["keyheld"], -1);
  EXPECT_EQ(s[4]["screen"], Json::parse(R"(["Main"])")) << "save and quit goes to the menu";
  EXPECT_EQ(s[4]["profile"]["run"], s[0]["profile"]["run"]) << "the run is kept for continue";
  EXPECT_EQ(s[5]["screen"], Json::parse(R"(["Main","Set"])"));
  EXPECT_EQ(s[6]["screen"], Json::parse(R"(["Main"])")) << "Escape closes the settings even while typing";
}

// Space would end the round and 1 would pick up a card if the battle took them. Both must be
// reported as not handled while the name field has the focus, and the round must be the one from
// before the settings opened.
TEST(PlayerOptionsTest, KeysTypeIntoAFocusedFieldInsteadOfPlaying) {
  DriverResult r = RunDriver(std::string(kOpened) +
                             "click Battle up/setbtn\nframes 20\nclick GameMenu setbtn\nframes 20\n"
                             "click Set name\nkey space\nkey 1\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  for (auto& k : r.With("key")) EXPECT_EQ(k["handled"], false) << k.dump();
  EXPECT_EQ(r.LastState()["screen"], Json::parse(R"(["Battle","Set"])"));
  EXPECT_EQ(r.LastState()["round"], r.With("screen").at(0)["round"]);
}

// The gold is changed after layer 4 has opened, so finding 321 in the second process means that
// the save was written at the gear or later, not on entering the layer. The new process gets no
// run of its own and depends on the shared data folder.
TEST(PlayerOptionsTest, TheGearSavesAndSaveAndQuitResumesTheSameLayerOnContinue) {
  TempDir data;
  std::vector<std::string> args = {"--data", data.Path(), "--seed", "3"};
  DriverResult r = RunDriver(
      "newrun 2 0 seed 31\nrun\nlayer 4\nrun\ngold 321\nclick Battle up/setbtn\nframes 20\nstate\n"
      "click GameMenu resumebtn\nstate\nclick Battle up/setbtn\nframes 20\nclick GameMenu quitbtn\nrun\nstate\n",
      args);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto s = r.With("screen");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]["screen"], Json::parse(R"(["Battle","GameMenu"])"));
  EXPECT_EQ(s[1]["screen"], Json::parse(R"(["Battle"])"));
  EXPECT_EQ(s[2]["screen"], Json::parse(R"(["Main"])"));
  DriverResult next = RunDriver("click Main congame\nrun\nstate\n", args);
  ASSERT_EQ(next.exitCode, 0) << next.out;
  EXPECT_EQ(next.LastState()["layer"], 4);
  EXPECT_EQ(next.LastState()["role"]["gold"], 321) << "what the gear saved";
}

// Parsing is told not to throw, so a missing or broken file gives a discarded value. contains
// answers false on that, which lets the cancelled case pass when no file was written; reading a
// member with [] needs a real object.
Json Prefs(const TempDir& data) {
  std::ifstream in(data.Path() + "/prefs.json");
  return Json::parse(in, nullptr, false);
}

// The cancelled run comes first in the same folder: after a save the key would be there and its
// absence could not be checked.
TEST(PlayerOptionsTest, SpeedAndTextSizeAreKeptOnSaveAndLeftAloneByTheMask) {
  TempDir data;
  std::vector<std::string> args = {"--data", data.Path()};
  DriverResult cancelled =
      RunDriver("click Main set\nframes 20\nclick Set speed2\nclick Set textsize2\nclick Set mask\n", args);
  ASSERT_EQ(cancelled.exitCode, 0) << cancelled.out;
  EXPECT_FALSE(Prefs(data).contains("Pelto_AnimSpeed"));
  DriverResult saved =
      RunDriver("click Main set\nframes 20\nclick Set speed2\nclick Set textsize1\nclick Set savebtn\n", args);
  ASSERT_EQ(saved.exitCode, 0) << saved.out;
  // The buttons are numbered from 0 and the stored values are not those numbers: speed2 is kept as
  // 4 and textsize1 as 115.
  EXPECT_EQ(Prefs(data)["Pelto_AnimSpeed"], 4);
  EXPECT_EQ(Prefs(data)["Pelto_TextScale"], 115);
}

}  // namespace
}  // namespace pelto::test
