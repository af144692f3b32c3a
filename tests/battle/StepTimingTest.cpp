// The step machine frame by frame from the entry of a layer to the role's
// first idle turn, through the driver.
#include <gtest/gtest.h>

#include "BattlePlay.h"

namespace pelto::test {
namespace {

struct Moment {
  int frame;
  int step;
  size_t hand;
  bool playing;
};

TEST(StepTiming, FromTheLayerEntryToTheFirstIdleTurn) {
  std::string script = "seed 1\nnewrun 1 0\nstate\n";
  for (int i = 0; i < 70; ++i) script += "frames 1\nstate\n";
  DriverResult r = RunDriver(script, {"--config", Fixture("battle-basic")});
  ASSERT_EQ(r.exitCode, 0);
  auto states = r.With("step");
  ASSERT_EQ(states.size(), 71u);
  // Each banner lasts 0.2 s (12 frames) and calls its step at 0.15 s (frame
  // 9). The draw step ends inside its banner's effect: the draw (0.25 s) and
  // the role's banner follow it in line.
  const Moment table[] = {
      {0, 0, 0, true},   {11, 0, 0, true},   // battle start
      {12, 1, 0, true},  {23, 1, 0, true},   // round start
      {24, 2, 0, true},  {32, 2, 0, true},   // card draw, until its banner's effect
      {33, 3, 0, true},  {41, 3, 0, true},   // the draw plays in line
      {42, 3, 3, true},  {62, 3, 3, true},   // drawn; then the role's banner
      {63, 3, 3, false}, {70, 3, 3, false},  // idle
  };
  for (const Moment& m : table) {
    const J& s = states[m.frame];
    EXPECT_EQ(s["step"], m.step) << "frame " << m.frame;
    EXPECT_EQ(s["hand"].size(), m.hand) << "frame " << m.frame;
    EXPECT_EQ(s["playing"], m.playing) << "frame " << m.frame;
  }
  EXPECT_EQ(states[11]["round"], 0);
  EXPECT_EQ(states[21]["round"], 1);  // the round-start banner's effect
  EXPECT_EQ(states[20]["round"], 0);
}

}  // namespace
}  // namespace pelto::test

namespace pelto::test {
namespace {

// Frames after the end-turn press at which the role's hit points drop, and
// at which the step changes.
TEST(StepTiming, TheMonstersTurnPlaysTheEndCostThenEachAttackInLine) {
  BattlePlay play("battle-basic", 3);
  play.OpenAll();
  J s = play.State();
  auto mons = Shown(s);
  ASSERT_EQ(mons.size(), 2u);
  auto on = [](const J& m) { return "play 0 " + std::to_string(m["cell"].get<int>()); };
  play.Do(on(mons[0])).Do("run").Do(on(mons[1])).Do("run").Do(on(mons[0])).Do("run").Do("endturn").Do("state");
  for (int i = 0; i < 150; ++i) play.Do("frames 1").Do("state");
  DriverResult r = play.Run();
  auto states = r.With("step");
  ASSERT_EQ(states.size(), 151u);
  std::vector<int> drops, stepChanges;
  for (size_t f = 1; f < states.size(); ++f) {
    if (states[f]["role"]["hp"] != states[f - 1]["role"]["hp"]) drops.push_back(static_cast<int>(f));
    if (states[f]["step"] != states[f - 1]["step"]) stepChanges.push_back(static_cast<int>(f));
  }
  // End cost at 0.1 s + a hit's 0.1 s; the monsters' banner after the 0.5 s
  // end action; each 0.8 s attack strikes through a hit that starts on the
  // frame after the attack's effect.
  EXPECT_EQ(drops, (std::vector<int>{13, 58, 106}));
  // 3 -> 4 inside the end action's effect, 4 -> 5 when the last attack is finished.
  EXPECT_EQ(stepChanges, (std::vector<int>{6, 138, 150}));
}

}  // namespace
}  // namespace pelto::test
