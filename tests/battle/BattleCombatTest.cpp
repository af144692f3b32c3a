// Cards, monster turns, kills, the exit and the role's death, through the driver.
#include <gtest/gtest.h>

#include "BattlePlay.h"

namespace pelto::test {
namespace {

std::string PlayOn(const J& mon) { return "play 0 " + std::to_string(mon["cell"].get<int>()); }

J MonsterByUid(const J& state, const J& uid) {
  for (auto& m : state["monsters"])
    if (m["uid"] == uid) return m;
  return J();
}

// Two rats (11 hp, 1 armour, attack 3, counter 3) and a hand of three Strikes
// (5 damage, cost 1): three plays fill both counters.
class Combat : public testing::Test {
 protected:
  void SetUp() override {
    play.OpenAll();
    start = play.State();
    ASSERT_EQ(start["step"], 3);
    ASSERT_EQ(Shown(start).size(), 2u);
    ASSERT_EQ(start["hand"].size(), 3u);
    a = Shown(start)[0];
    b = Shown(start)[1];
  }
  BattlePlay play{"battle-basic", 3};
  J start, a, b;
};

TEST_F(Combat, CardsAdvanceTheCountersAndFullMonstersStrikeAtTheEndOfTheTurn) {
  play.Do(PlayOn(a)).Do("run").Do(PlayOn(b)).Do("run").Do(PlayOn(a)).Do("run");
  J mid = play.State();
  // The 1 armour takes the first point of the first blow and is gone.
  EXPECT_EQ(MonsterByUid(mid, a["uid"])["hp"], 11 - 4 - 5);
  EXPECT_EQ(MonsterByUid(mid, b["uid"])["hp"], 11 - 4);
  EXPECT_EQ(MonsterByUid(mid, a["uid"])["act"], 3);
  EXPECT_EQ(MonsterByUid(mid, b["uid"])["act"], 3);
  EXPECT_EQ(mid["hand"].size(), 0u);
  EXPECT_EQ(mid["role"]["hp"], start["role"]["hp"]);  // nobody strikes during the role's turn
  EXPECT_EQ(mid["round"], 1);

  play.Do("endturn").Do("run");
  J after = play.State();
  int endhp = start["role"]["endhp"];
  EXPECT_EQ(after["role"]["hp"], start["role"]["hp"].get<int>() - endhp - a["atk"].get<int>() - b["atk"].get<int>());
  EXPECT_EQ(MonsterByUid(after, a["uid"])["act"], 0);
  EXPECT_EQ(MonsterByUid(after, b["uid"])["act"], 0);
  EXPECT_EQ(after["step"], 3);
  EXPECT_EQ(after["round"], 2);
  EXPECT_EQ(after["hand"].size(), 3u);  // the next round's draw
}

TEST_F(Combat, ARoundWithNoFullCounterCostsOnlyTheEndOfTurnDamage) {
  play.Do(PlayOn(a)).Do("run").Do("endturn").Do("run");
  J after = play.State();
  EXPECT_EQ(after["role"]["hp"], start["role"]["hp"].get<int>() - start["role"]["endhp"].get<int>());
  EXPECT_EQ(after["round"], 2);
  EXPECT_EQ(MonsterByUid(after, a["uid"])["act"], 1);
}

TEST_F(Combat, ASecondPressOfTheEndButtonBeforeTheTurnEndsIsIgnored) {
  play.Do(PlayOn(a)).Do("run").Do(PlayOn(b)).Do("run").Do(PlayOn(a)).Do("run");
  play.Do("endturn").Do("endturn").Do("run");
  J after = play.State();
  EXPECT_EQ(after["round"], 2);
  EXPECT_EQ(after["step"], 3);
  EXPECT_EQ(after["role"]["hp"], start["role"]["hp"].get<int>() - 3 - 6);
}

TEST_F(Combat, TheLastKillTurnsTheClosedExitIntoTheDoorOnItsCell) {
  int doorCell = -1;
  for (auto& e : start["elements"])
    if (e["id"] == 1) doorCell = e["cell"];
  ASSERT_NE(doorCell, -1);
  play.Do("attr 3 50").Do(PlayOn(a)).Do("run");
  J one = play.State();
  EXPECT_EQ(one["monsters"].size(), 1u);
  EXPECT_EQ(one["elements"][0]["id"], 1);  // one monster left: still closed
  play.Do("events").Do(PlayOn(b)).Do("run").Do("events").Do("state");
  DriverResult r = play.Run();
  J events = r.With("events").back()["events"];
  int del = Pos(events, "EleDel"), add = Pos(events, "AddEle"), dead = Pos(events, "DelMon", true);
  ASSERT_NE(del, -1);
  EXPECT_LT(del, add);
  EXPECT_LT(add, dead);
  EXPECT_EQ(Pos(events, "DelMon"), dead);  // the last monster's removal is the only one
  J s = r.LastState();
  EXPECT_TRUE(s["monsters"].empty());
  J door = s["elements"].back();
  EXPECT_EQ(door["id"], 3);
  EXPECT_EQ(door["cell"], doorCell);
  for (auto& e : s["elements"]) EXPECT_NE(e["id"], 1);

  // No monster left: no draw, the turn begins with what is left of the hand.
  play.Do("endturn").Do("run");
  J next = play.State();
  EXPECT_EQ(next["round"], 2);
  EXPECT_TRUE(next["hand"].empty());

  // The door ends the layer; the end-turn button no longer does anything.
  play.Do("tap " + std::to_string(doorCell)).Do("run");
  J end = play.State();
  EXPECT_EQ(end["step"], 6);
  EXPECT_NE(std::find(end["screen"].begin(), end["screen"].end(), "LayerEnd"), end["screen"].end());
  play.Do("endturn").Do("run");
  J still = play.State();
  EXPECT_EQ(still["step"], 6);
  EXPECT_EQ(still["role"]["hp"], end["role"]["hp"]);
}

TEST_F(Combat, MonstersKillTheRoleAndItsDeathClearsWhatWasQueued) {
  play.Do(PlayOn(a)).Do("run").Do(PlayOn(b)).Do("run").Do(PlayOn(a)).Do("run");
  // 4 hit points: the end of the turn leaves 1, the first bite kills.
  play.Do("attr 2 4").Do("endturn").Do("run");
  J s = play.State();
  EXPECT_TRUE(s["role"]["dead"].get<bool>());
  EXPECT_EQ(s["role"]["hp"], 0);
  EXPECT_EQ(s["role"]["reborn"], 0);  // the rebirth offer spent it
  EXPECT_NE(std::find(s["screen"].begin(), s["screen"].end(), "Reborn"), s["screen"].end());
  // Exactly one monster struck: the other's queued attack never played.
  int struck = 0;
  for (auto& m : s["monsters"]) struck += m["act"] == 0 ? 1 : 0;
  EXPECT_EQ(struck, 1);
  // The machine stops where the role died: nothing goes on behind the offer.
  EXPECT_EQ(s["step"], 4);
  EXPECT_EQ(s["round"], 1);
}

struct ScoreCase {
  int level;
  bool openAll;
};

class KillScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(KillScore, AKillIsWorthLevelTimesTwoTimesOpennessTimesDifficulty) {
  BattlePlay play("battle-basic", 3, GetParam().level);
  J s;
  if (GetParam().openAll) {
    play.OpenAll();
    s = play.State();
  } else {
    for (int i = 0; i < 16; ++i) {
      s = play.State();
      if (!Shown(s).empty()) break;
      play.Do("tap " + std::to_string(s["closed"][0].get<int>())).Do("run");
    }
  }
  ASSERT_FALSE(Shown(s).empty());
  int closed = static_cast<int>(s["closed"].size());
  play.Do("attr 3 50").Do(PlayOn(Shown(s)[0])).Do("run");
  J after = play.State();
  ASSERT_EQ(after["monsters"].size(), s["monsters"].size() - 1);
  int want = 1 * 2 * (4 - closed / 4) * (GetParam().level + 1);
  EXPECT_EQ(after["role"]["score"].get<int>() - s["role"]["score"].get<int>(), want) << closed << " closed";
}

INSTANTIATE_TEST_SUITE_P(Cases, KillScore,
                         testing::Values(ScoreCase{0, true}, ScoreCase{1, true}, ScoreCase{2, true},
                                         ScoreCase{0, false}, ScoreCase{1, false}, ScoreCase{2, false}));

TEST(Replay, TheSameScriptAndSeedPrintTheSameOutput) {
  BattlePlay play("battle-dense", 11);
  play.OpenAll();
  play.Do("state").Do("events").Do("play 0 0").Do("play 0 5").Do("endturn").Do("run").Do("state").Do("logs");
  DriverResult one = play.Run();
  DriverResult two = play.Run();
  ASSERT_EQ(one.exitCode, 0);
  EXPECT_GT(one.lines.size(), 3u);
  EXPECT_EQ(one.out, two.out);
}

}  // namespace
}  // namespace pelto::test
