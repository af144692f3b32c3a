// The layer-end screen by clicks: one card and one treasure taken, the gold
// reward paid only on going on, the warning when treasures are left.
#include <gmock/gmock.h>

#include "RewardPlay.h"

namespace pelto::test {
namespace {
using ::testing::Contains;
using ::testing::HasSubstr;

// Wins a layer through RewardPlay and then works the layer-end screen by clicks, comparing the
// state before and after each one. Texts read from the screen supply the expected card, treasure
// and reward, so they must be read before the click that changes them. The tests follow the choice
// through to the next layer, check the warning about treasures left behind, and check that a
// second card is refused.
int Reward(const Json& texts) {
  std::string shown = texts.value("money0", "");
  EXPECT_EQ(shown.rfind("+ ", 0), 0u) << shown;
  // "+ 25" gives 25. With nothing after the prefix the result is -1, which fails the caller's
  // check for a positive reward instead of making stoi throw.
  return shown.size() > 2 ? std::stoi(shown.substr(2)) : -1;
}

TEST(LayerEndTest, ACardAndATreasureAreTakenAndTheRewardIsPaidOnGoingOn) {
  RewardPlay p;
  p.Start();
  Json won = p.WinLayer();
  ASSERT_EQ(won["screen"], Json::parse(R"(["Battle","LayerEnd"])"));
  EXPECT_EQ(won["step"], 6);
  // Kept as a number from before any click, since the gold must still equal it after both picks
  // and exceed it by exactly the reward on the next layer.
  int gold = won["role"]["gold"];
  p.Settle();
  Json texts = p.Texts("LayerEnd");
  int reward = Reward(texts);
  EXPECT_GT(reward, 0);
  int card = RewardPlay::CardIdOf(texts, "list/0");
  ASSERT_GT(card, 0);
  EXPECT_NE(card, RewardPlay::CardIdOf(texts, "list/1")) << "three distinct cards";
  int treasure = RewardPlay::TreasureIdOf(texts, "trealist/0");
  ASSERT_GT(treasure, 0);
  EXPECT_TRUE(texts.contains("adbtn/title"));

  // Counted rather than searched for, because the deck may already hold copies of the offered
  // card.
  int before = RewardPlay::Count(won["deck"], card);
  Json took = p.Then("click LayerEnd list/0");
  EXPECT_EQ(RewardPlay::Count(took["deck"], card), before + 1);
  // Together with the count above, this shows that the taken card was the only one added.
  EXPECT_EQ(took["deck"].size(), won["deck"].size() + 1);
  EXPECT_THAT(took["screen"].get<std::vector<std::string>>(), Contains("AddCard"));
  // Texts returns a snapshot, so it is read again after each click.
  texts = p.Texts("LayerEnd");
  EXPECT_FALSE(texts.contains("adbtn/title")) << "the ad offer goes once a card is taken";
  // The headings say what was taken rather than ask over the faded choice.
  EXPECT_FALSE(texts.contains("cardlabel"));
  EXPECT_EQ(texts.value("cardtaken", ""), "Card added to your deck");
  EXPECT_EQ(texts.value("trealabel", ""), "Take one treasure");
  EXPECT_FALSE(texts.contains("treataken"));

  took = p.Then("click LayerEnd trealist/0");
  EXPECT_THAT(took["treasures"].get<std::vector<int>>(), Contains(treasure));
  texts = p.Texts("LayerEnd");
  EXPECT_FALSE(texts.contains("trealabel"));
  EXPECT_EQ(texts.value("treataken", ""), "Treasure taken");
  EXPECT_EQ(took["role"]["gold"], gold) << "no reward before going on";

  Json next = p.Then("click LayerEnd nextbtn");
  EXPECT_EQ(next["layer"], 2);
  EXPECT_EQ(next["step"], 3);
  EXPECT_EQ(next["round"], 1);
  EXPECT_EQ(next["role"]["gold"], gold + reward);
  EXPECT_EQ(p.Settle()["screen"], Json::parse(R"(["Battle"])")) << "the gain notices close themselves";
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(LayerEndTest, NextWarnsOnceOnlyWhileOfferedTreasuresAreUntaken) {
  // Presses include the one that goes on: layer 1 needs a warned press and a second one, layer 2 a
  // single press.
  struct Case {
    int layer;  // 1 offers treasures, 2 none
    int pressesToGoOn;
    const char* treasureText;  // what the treasure area reads
  };
  for (const Case& c : {Case{1, 2, "trealabel"}, Case{2, 1, "notrealabel"}}) {
    SCOPED_TRACE(c.layer);
    RewardPlay p;
    p.Start();
    // The run already begins on layer 1, so only another layer needs the jump.
    if (c.layer != 1) p.Then("layer " + std::to_string(c.layer));
    p.WinLayer();
    p.Settle();
    EXPECT_TRUE(p.Texts("LayerEnd").contains(c.treasureText));
    // Covers only the presses that must stay on the screen: one for layer 1 and none for layer 2.
    // The press that goes on follows the loop.
    for (int press = 1; press < c.pressesToGoOn; ++press) {
      Json stay = p.Then("click LayerEnd nextbtn");
      EXPECT_TRUE(RewardPlay::Shown(stay, "LayerEnd"));
      EXPECT_EQ(stay["layer"], c.layer);
      EXPECT_THAT(p.Tips().get<std::vector<std::string>>(), Contains("Take a treasure?"));
    }
    Json next = p.Then("click LayerEnd nextbtn");
    EXPECT_FALSE(RewardPlay::Shown(next, "LayerEnd"));
    EXPECT_EQ(next["layer"], c.layer + 1);
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
  }
}

TEST(LayerEndTest, OnlyOneOfTheOfferedCardsCanBeTaken) {
  RewardPlay p;
  p.Start();
  Json won = p.WinLayer();
  Json took = p.Then("click LayerEnd list/1");
  EXPECT_EQ(took["deck"].size(), won["deck"].size() + 1);
  // Clicks a card other than the one taken, so the refusal shows that the whole row is closed. Do
  // is enough here, since a refused click starts no frames to run.
  p.Do("click LayerEnd list/2");
  ASSERT_EQ(p.session.errors.size(), 1u);
  EXPECT_THAT(p.session.errors[0]["error"].get<std::string>(), HasSubstr("\"list/2\" takes no touches"));
}

}  // namespace
}  // namespace pelto::test
