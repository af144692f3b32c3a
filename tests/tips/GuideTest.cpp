// The first-time hints of a new profile in play: each shown once, and kept
// as seen in the save, so a new driver process on the same data folder does
// not show it again.
#include <gtest/gtest.h>

#include "TipsPlay.h"

namespace pelto::test {
namespace {

bool Holds(const Json& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

TEST(GuideTest, HintsShowOnceAndStaySeenAfterARestart) {
  TempDir data;
  {
    TipsPlay p(5, {"--data", data.Path()});
    Json started = p.Start();
    EXPECT_TRUE(Holds(p.Guides(), 1)) << "the hand's hint with the first hand";
    EXPECT_FALSE(Holds(started["profile"]["guides"], 1));
    int cell = started["monsters"][0]["cell"];
    Json opened = p.Then("tap " + std::to_string(cell));
    EXPECT_TRUE(Holds(p.Guides(), 2)) << "the first revealed monster's hint";
    EXPECT_FALSE(Holds(opened["profile"]["guides"], 2));
    EXPECT_TRUE(Holds(opened["profile"]["guides"], 3)) << "the others wait for their moment";
    p.Do("soul 50");
    EXPECT_TRUE(Holds(p.Guides(), 4)) << "the full soul gauge's hint";
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
    EXPECT_EQ(p.session.Finish(), 0);
  }
  TipsPlay again(5, {"--data", data.Path()});
  Json loaded = again.Do("start");
  EXPECT_FALSE(Holds(loaded["profile"]["guides"], 1));
  EXPECT_FALSE(Holds(loaded["profile"]["guides"], 2));
  EXPECT_FALSE(Holds(loaded["profile"]["guides"], 4));
  EXPECT_TRUE(Holds(loaded["profile"]["guides"], 3));
  Json resumed = again.Then("continue");
  ASSERT_TRUE(TipsPlay::Shown(resumed, "Battle"));
  EXPECT_EQ(again.Guides(), Json::array()) << "no hint comes twice";
  again.Do("soul 50");
  EXPECT_EQ(again.Guides(), Json::array());
  EXPECT_TRUE(again.session.errors.empty()) << again.session.out;
}

// A hint left open when its battle ends does not come back over the next
// one in the same process (a new run, or the saved run continued).
TEST(GuideTest, AHintLeftOpenGoesWithItsBattle) {
  for (const char* next : {"newrun 1 1", "continue"}) {
    TempDir data;
    TipsPlay p(5, {"--data", data.Path()});
    p.Start();
    ASSERT_TRUE(Holds(p.Guides(), 1)) << next;
    p.Do("save");
    Json again = p.Then(next);
    ASSERT_TRUE(TipsPlay::Shown(again, "Battle")) << next;
    EXPECT_EQ(p.Guides(), Json::array()) << next << ": the hand's hint came twice";
    EXPECT_FALSE(Holds(again["profile"]["guides"], 1)) << next;
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
  }
}

TEST(GuideTest, TheEndRoundHintComesWhenThePlayerEmptiesTheHand) {
  TipsPlay p;
  p.Start();
  EXPECT_FALSE(Holds(p.Guides(), 3));
  while (!p.last["hand"].empty() && p.HandIndex(TipsPlay::kStrike) != 0) {
    // Cards other than the strike go anywhere; play them on an open cell.
    if (p.Then("play 0 12").is_null()) break;
  }
  p.Then("tap 9");
  while (!p.last["hand"].empty()) {
    int cell = p.HandIndex(TipsPlay::kStrike) == 0 ? 9 : 12;
    if (p.Then("play 0 " + std::to_string(cell)).is_null()) break;
  }
  ASSERT_TRUE(p.last["hand"].empty()) << p.session.out;
  EXPECT_TRUE(Holds(p.Guides(), 3));
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

// The round's end discards the cards left in hand: that is no hand the
// player emptied, and the next round's hand comes without the hint.
TEST(GuideTest, TheEndRoundHintWaitsWhenTheRoundEndsWithCardsInHand) {
  TipsPlay p;
  Json started = p.Start();
  ASSERT_FALSE(started["hand"].empty()) << "the premise: a hand to end the round with";
  Json next = p.Then("endturn");
  ASSERT_EQ(next["round"], 2) << p.session.out;
  ASSERT_FALSE(next["hand"].empty()) << "the premise: round 2 draws a hand";
  EXPECT_FALSE(Holds(p.Guides(), 3)) << "the empty-hand hint over a full hand";
  EXPECT_TRUE(Holds(next["profile"]["guides"], 3)) << "the hint was spent on the round's end";
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

// A last card that draws leaves the hand empty only while it is played: the
// hint waits for the play to end and, the hand full again, does not come.
TEST(GuideTest, TheEndRoundHintWaitsForTheLastCardsOwnDraw) {
  constexpr int kArmourAndDraw = 144;  // armour 5, draws 2
  TipsPlay p;
  p.Start();
  p.Then("tap 9");
  for (int i = 0; i < 10 && p.last["hand"].size() > 1; ++i) {
    auto hand = p.last["hand"].get<std::vector<int>>();
    size_t pick = std::find_if(hand.begin(), hand.end(), [](int c) { return c != kArmourAndDraw; }) - hand.begin();
    ASSERT_LT(pick, hand.size()) << "the premise: one card that draws in the hand";
    int cell = hand[pick] == TipsPlay::kStrike ? 9 : 12;
    ASSERT_FALSE(p.Then("play " + std::to_string(pick) + " " + std::to_string(cell)).is_null()) << p.session.out;
  }
  ASSERT_EQ(p.last["hand"], Json::array({kArmourAndDraw})) << p.session.out;
  Json after = p.Then("play 0 12");
  ASSERT_FALSE(after["hand"].empty()) << "the premise: the card drew into the hand it emptied";
  EXPECT_FALSE(Holds(p.Guides(), 3)) << "the empty-hand hint over the cards just drawn";
  EXPECT_TRUE(Holds(after["profile"]["guides"], 3));
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(GuideTest, TheMapSkillHintComesOnNightmareLayersOnly) {
  TipsPlay normal;
  normal.Start(0);
  EXPECT_FALSE(Holds(normal.Guides(), 5));
  TipsPlay nightmare;
  nightmare.Start(2);
  EXPECT_TRUE(Holds(nightmare.Guides(), 5));
}

}  // namespace
}  // namespace pelto::test
