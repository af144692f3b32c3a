// Every refused tap or drop says why with a floating notice, and changes
// nothing else.
#include <gtest/gtest.h>

#include "TipsPlay.h"

namespace pelto::test {
namespace {

// Seed 5: the monster on cell 9, the purse on 2, the spring on 12 (no
// element next to the monster). Seed 3: the monster on 3, the purse next to
// it on 7.
TEST(RefusalTest, RefusedTapsAndDropsSayWhy) {
  struct Case {
    const char* what;
    int seed;
    std::vector<std::string> setUp;  // commands, each followed by `run`
    std::string refused;             // the refused move
    const char* word;                // the notice it gives
  };
  const std::vector<Case> cases = {
      {"a cell locked by the monster beside it", 3, {"tap 3"}, "tap 7", "Locked"},
      {"a card for a monster with none revealed", 5, {}, "play 2 9", "No monster"},
      {"a card dropped on a cell outside its range", 5, {"tap 9"}, "play 2 12", "Wrong cell"},
      {"a cell while the monsters act", 5, {"tap 9"}, "tap 12", "Wait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TipsPlay p(c.seed);
    p.Start();
    for (const std::string& cmd : c.setUp) p.Then(cmd);
    // The monsters' turn: the round's end plays for a few frames first.
    if (std::string(c.word) == "Wait") {
      p.Do("endturn");
      ASSERT_EQ(p.Do("frames 12")["step"], 4) << "the monsters act";
    }
    Json before = p.last;
    Json after = p.Do(c.refused);
    ASSERT_FALSE(after.is_null()) << p.session.out;
    EXPECT_TRUE(p.TipSays(c.word)) << p.Tips();
    EXPECT_EQ(after["hand"], before["hand"]);
    EXPECT_EQ(after["elements"], before["elements"]);
    EXPECT_EQ(after["money"], before["money"]);
    EXPECT_EQ(after["role"]["hp"], before["role"]["hp"]);
    EXPECT_EQ(after["closed"], before["closed"]);
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
  }
}

// A healing element heals whatever the hit points: at full ones it is used
// all the same (nothing refused), and a second tap says it is used.
TEST(RefusalTest, AHealingElementAtFullHitPointsIsUsedAndThenSaysItIsUsed) {
  TipsPlay p;
  p.Start();
  int cell = p.ElementCell(TipsPlay::kSpring);
  p.Open(cell);
  Json before = p.last;
  Json used = p.Then("tap " + std::to_string(cell));
  EXPECT_TRUE(p.Tips().empty()) << "using it is not refused: " << p.Tips().dump();
  EXPECT_EQ(used["role"]["hp"], before["role"]["hp"]) << "already full";
  Json again = p.Do("tap " + std::to_string(cell));
  EXPECT_TRUE(p.TipSays("Used")) << p.Tips();
  EXPECT_EQ(again["role"]["hp"], before["role"]["hp"]);
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

}  // namespace
}  // namespace pelto::test
