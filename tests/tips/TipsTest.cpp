// The battle's tips by the player's own moves: long presses on monsters and
// elements, the kill-skill, money, map-skill and end-round tips, and the
// notices that say why a tap or a drop did nothing.
#include <gmock/gmock.h>

#include <map>

#include "TipsPlay.h"

namespace pelto::test {
namespace {

// Seed 5: the monster stands on cell 9, the purse on 2, the spring on 12,
// the altar on 1; no element is next to the monster.
TEST(TipsTest, ALongPressOnAMonsterShowsItsNumbersAsTheModelHasThem) {
  TipsPlay p;
  p.Start();
  int cell = p.last["monsters"][0]["cell"];
  // The monster has to be revealed before the strike, which needs a revealed target.
  p.Open(cell);
  int strike = p.HandIndex(TipsPlay::kStrike);
  ASSERT_GE(strike, 0);
  int hpBefore = p.last["monsters"][0]["hp"];
  Json hit = p.Then("play " + std::to_string(strike) + " " + std::to_string(cell));
  ASSERT_FALSE(hit.is_null()) << p.session.out;
  // The expected numbers come from the state after the strike, so a tip still showing the starting
  // hit points would fail.
  Json mon = hit["monsters"][0];
  ASSERT_LT(mon["hp"].get<int>(), hpBefore) << "the strike landed";

  Json shown = p.Do("longpress " + std::to_string(cell));
  ASSERT_TRUE(TipsPlay::Shown(shown, "MonTip")) << shown["screen"];
  p.Settle();
  Json t = p.Texts("MonTip");
  // The slashes in these names belong to one flat key, not to nested objects. A missing key reads
  // as an empty string, so the comparison fails instead of throwing.
  EXPECT_EQ(t.value("nameText", ""), "Dummy");
  EXPECT_EQ(t.value("attrList/0/num", ""), std::to_string(mon["hp"].get<int>())) << "hit points now";
  EXPECT_EQ(t.value("attrList/1/num", ""), std::to_string(mon["atk"].get<int>()));
  EXPECT_EQ(t.value("atkskill/nameText", ""), "Bite");
  EXPECT_EQ(t.value("skillList/0/nameText", ""), "Harden");
  EXPECT_EQ(t.value("skillList/0/descText", ""), "gains 3 armour") << "the number as the player reads it";
  EXPECT_EQ(t.value("skillList/1/nameText", ""), "Howl");

  // Any tap closes it; the cell takes taps again afterwards.
  Json closed = p.Do("click MonTip panel");
  EXPECT_FALSE(TipsPlay::Shown(closed, "MonTip"));
  // This is the cell that was long-pressed above; now that it is open, a plain tap leads to the
  // same tip.
  Json again = p.Do("tap " + std::to_string(cell));
  EXPECT_TRUE(TipsPlay::Shown(again, "MonTip")) << "a tap on a revealed monster shows its tip";
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(TipsTest, AClosedCellsLongPressSaysItIsClosedAndHidesWhatLiesThere) {
  TipsPlay p;
  p.Start();
  int cell = p.last["monsters"][0]["cell"];
  // The premise: the monster's cell has not been opened, so a tip here would give away what it
  // hides.
  ASSERT_TRUE(p.Closed(cell));
  Json s = p.Do("longpress " + std::to_string(cell));
  EXPECT_FALSE(TipsPlay::Shown(s, "MonTip"));
  EXPECT_TRUE(p.TipSays("Closed"));
  EXPECT_EQ(s["closed"], p.last["closed"]) << "the press opens nothing";
}

// The spring is used by a tap, so its tip only explains and offers Close. The altar is used from
// its tip, which therefore has a second button, and the rest of the loop body follows that button.
TEST(TipsTest, ElementTipsShowTheRowAndUseOnlyWhatATapWouldNotUse) {
  struct Case {
    int element;
    const char* name;
    const char* desc;
    bool useButton;  // opened by a tap, the tip is where the element is used
  };
  for (const Case& c :
       {Case{TipsPlay::kSpring, "Spring", "heal 6", false}, Case{TipsPlay::kAltar, "Altar", "soul 5", true}}) {
    SCOPED_TRACE(c.name);
    TipsPlay p;
    p.Start();
    int cell = p.ElementCell(c.element);
    // Open taps only a closed cell. One already opened as a neighbour is left alone, as another
    // tap could use the element.
    p.Open(cell);
    Json s = p.Do("longpress " + std::to_string(cell));
    ASSERT_TRUE(TipsPlay::Shown(s, "EleTip")) << s["screen"];
    p.Settle();
    Json t = p.Texts("EleTip");
    EXPECT_EQ(t.value("name", ""), c.name);
    EXPECT_EQ(t.value("desc", ""), c.desc);
    // This checks both ways: the button must be there for the altar and must be absent for the
    // spring.
    EXPECT_EQ(t.contains("okbtn/title"), c.useButton) << t;
    EXPECT_EQ(t.value("okbtn2/title", ""), "Close");
    if (!c.useButton) continue;
    // Read before the button is pressed, so the gain is measured from the gauge as it stood.
    int soul = p.last["role"]["soul"];
    Json used = p.Then("click EleTip okbtn");
    EXPECT_FALSE(TipsPlay::Shown(used, "EleTip")) << "the tip closes after its button";
    EXPECT_GT(used["role"]["soul"].get<int>(), soul) << "the altar gave its soul";
    // The used altar still opens its tip and still has a button to press, but the press now gives
    // only a notice. No `run` follows the click, so the notice is looked up right after it.
    p.Do("longpress " + std::to_string(cell));
    p.Settle();
    p.Do("click EleTip okbtn");
    EXPECT_TRUE(p.TipSays("Used"));
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
  }
}

// Collecting takes two steps: the tap opens the tip, and the tip's button takes the money. The
// purse must survive the first step and be gone after the second.
TEST(TipsTest, TheMoneyElementIsCollectedIntoTheProfileAndLeavesTheMap) {
  TipsPlay p;
  p.Start();
  int cell = p.ElementCell(TipsPlay::kPurse);
  p.Open(cell);
  int money = p.last["money"];
  Json s = p.Then("tap " + std::to_string(cell));
  ASSERT_TRUE(TipsPlay::Shown(s, "MoneyTip")) << s["screen"];
  // ElementCell gives -1 once the state no longer lists the element, so any cell number means the
  // purse is still there.
  EXPECT_GE(p.ElementCell(TipsPlay::kPurse), 0) << "the tap alone takes nothing";
  p.Settle();
  EXPECT_EQ(p.Texts("MoneyTip").value("desc", ""), "12 money");
  Json took = p.Then("click MoneyTip okbtn");
  // The purse holds 12, so a profile with 30 would now show 42.
  EXPECT_EQ(took["money"], money + 12);
  EXPECT_EQ(p.ElementCell(TipsPlay::kPurse), -1);
  EXPECT_FALSE(TipsPlay::Shown(took, "MoneyTip"));
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(TipsTest, TheKillSkillIsStruckFromItsTipWithAFullGauge) {
  TipsPlay p;
  p.Start();
  // The maximum is taken from the state, so the gauge is filled exactly whatever the role's size
  // of gauge.
  int soulMax = p.last["role"]["soulmax"];
  p.Do("soul " + std::to_string(soulMax));
  Json s = p.Do("click Battle down/killcom/typebtn");
  ASSERT_TRUE(TipsPlay::Shown(s, "KillTip")) << s["screen"];
  p.Settle();
  Json t = p.Texts("KillTip");
  // The fixture's kill skills by id.
  const std::map<int, std::string> names = {{1, "Might"}, {2, "Mend"}, {4, "Quake"}, {5, "Insight"}};
  // The state names the skill that comes next, and the tip has to match it. at() throws for an id
  // missing from the map above, so a kill skill added to the fixture needs a line there.
  EXPECT_EQ(t.value("name", ""), names.at(s["role"]["nextkill"].get<int>()));
  EXPECT_EQ(t.value("status", ""), "Soul full");
  Json struck = p.Then("click KillTip okbtn");
  EXPECT_FALSE(TipsPlay::Shown(struck, "KillTip"));
  // Striking sets the role's kill skill, which is null until then, and spends the whole gauge.
  EXPECT_NE(struck["role"]["killskill"], nullptr);
  EXPECT_EQ(struck["role"]["soul"], 0);
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(TipsTest, TheKillTipSaysWhyItCannotStrikeAndItsButtonTakesNoTap) {
  TipsPlay p;
  p.Start();
  p.Do("soul 10");
  p.Do("click Battle down/killcom/typebtn");
  p.Settle();
  int soulMax = p.last["role"]["soulmax"];
  // The status counts the soul held against the maximum: with a maximum of 50 it reads "Soul
  // 10/50".
  EXPECT_EQ(p.Texts("KillTip").value("status", ""), "Soul 10/" + std::to_string(soulMax));
  Json before = p.last;
  // A refused command gives a null state and leaves an entry in session.errors, so this test
  // expects exactly one error where the others expect none.
  EXPECT_TRUE(p.session.Do("click KillTip okbtn").is_null()) << "the driver refuses a tap on a disabled button";
  // This has to stop the test on a mismatch, because the next line reads the first entry.
  ASSERT_EQ(p.session.errors.size(), 1u);
  EXPECT_THAT(p.session.errors[0]["error"].get<std::string>(), ::testing::HasSubstr("takes no touches"));
  EXPECT_EQ(before["role"]["killskill"], nullptr);
}

// Two sessions are needed, as the level is chosen when the run starts: level 2 gives a layer with
// a map skill, level 0 one without.
TEST(TipsTest, TheMapSkillTipShowsTheLayersSkillAndALayerWithoutOneSaysSo) {
  TipsPlay nightmare;
  Json s = nightmare.Start(2);
  // The premise: a positive id means this layer has a map skill to show.
  ASSERT_GT(s["mapskill"].get<int>(), 0);
  Json shown = nightmare.Do("click Battle up/mapskill");
  ASSERT_TRUE(TipsPlay::Shown(shown, "MapSkillTip")) << shown["screen"];
  nightmare.Settle();
  Json t = nightmare.Texts("MapSkillTip");
  EXPECT_EQ(t.value("name", ""), "Gloom");
  EXPECT_EQ(t.value("desc", ""), "the dark hurts 2");
  // Unlike the monster's tip, which closes on a tap on its panel, this one stays open.
  Json kept = nightmare.Do("click MapSkillTip panel");
  EXPECT_TRUE(TipsPlay::Shown(kept, "MapSkillTip")) << "only the backdrop closes it";
  Json gone = nightmare.Do("click MapSkillTip mask");
  EXPECT_FALSE(TipsPlay::Shown(gone, "MapSkillTip"));

  TipsPlay normal;
  normal.Start(0);
  // The same button without a skill behind it opens no tip and answers with a notice.
  Json none = normal.Do("click Battle up/mapskill");
  EXPECT_FALSE(TipsPlay::Shown(none, "MapSkillTip"));
  EXPECT_TRUE(normal.TipSays("No map skill"));
}

// The hold and the later click go to the same button, so the test tells the two gestures apart by
// the round: still 1 after the hold, 2 after the click.
TEST(TipsTest, ALongPressOnEndRoundExplainsItsCostAndDoesNotEndTheRound) {
  TipsPlay p;
  p.Start();
  Json held = p.Do("hold Battle down/cardbtn");
  ASSERT_TRUE(TipsPlay::Shown(held, "RoundTip")) << held["screen"];
  EXPECT_EQ(held["round"], 1);
  EXPECT_EQ(held["step"], p.last["step"]);
  p.Settle();
  Json t = p.Texts("RoundTip");
  EXPECT_EQ(t.value("name", ""), "End Round");
  EXPECT_EQ(t.value("desc", ""), "costs 3 HP") << "the role's cost per round";
  // The tip is closed by its backdrop before the button underneath is clicked.
  p.Do("click RoundTip mask");
  Json ended = p.Then("click Battle down/cardbtn");
  EXPECT_EQ(ended["round"], 2) << "a plain tap still ends the round";
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

// The view that opens here is a plain list of cards; a null choice in the state shows that it does
// not wait for a pick.
TEST(TipsTest, ThePileCountersListTheirPilesToLookAt) {
  TipsPlay p;
  p.Start();
  Json s = p.Do("click Battle down/unuse");
  ASSERT_TRUE(TipsPlay::Shown(s, "CardShow"));
  EXPECT_EQ(s["choice"], nullptr) << "nothing to pick";
  p.Settle();
  Json t = p.Texts("CardShow");
  EXPECT_EQ(t.value("title", ""), "Draw pile");
  // Counts one name per listed card: a pile of three gives list/0/card/name to list/2/card/name,
  // so 3. Other texts, such as the title, do not match, and the total must equal the size of the
  // draw pile in the state.
  int listed = 0;
  for (auto& [path, text] : t.items())
    if (path.rfind("list/", 0) == 0 && path.size() > 5 && path.find("/card/name") != std::string::npos) ++listed;
  EXPECT_EQ(listed, s["draw"].get<int>());
}

}  // namespace
}  // namespace pelto::test
