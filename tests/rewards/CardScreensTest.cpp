// The card screens by clicks: a card element's and a book's free card
// ("CardGet"), the removal book and the skills that pick cards ("CardShow").
#include <gmock/gmock.h>

#include "RewardPlay.h"

namespace pelto::test {
namespace {
using ::testing::Contains;

// Seeds of the fixture whose book (read right after the start) is the card book / the removal book.
constexpr int kCardBookSeed = 2, kRemoveBookSeed = 1;

TEST(CardScreensTest, CardElementAndCardBookGiveTheCardTheyShow) {
  struct Case {
    int seed, element;
  };
  for (const Case& c : {Case{5, RewardPlay::kCardElement}, Case{kCardBookSeed, RewardPlay::kBook}}) {
    SCOPED_TRACE(c.element);
    RewardPlay p(c.seed);
    Json start = p.Start();
    Json offered = p.UseElement(c.element);
    ASSERT_TRUE(RewardPlay::Shown(offered, "CardGet")) << offered["screen"];
    p.Settle();
    int card = RewardPlay::CardIdOf(p.Texts("CardGet"), "list/0/card");
    ASSERT_GT(card, 0);
    if (c.element == RewardPlay::kCardElement) {
      for (auto& e : start["elements"]) {
        if (e["id"] == c.element) {
          EXPECT_EQ(e["exvar"], card) << "the element's own card is offered";
        }
      }
    }
    Json took = p.Then("click CardGet list/0");
    EXPECT_EQ(RewardPlay::Count(took["deck"], card), RewardPlay::Count(start["deck"], card) + 1);
    EXPECT_FALSE(RewardPlay::Shown(took, "CardGet")) << "the offer closes once its card is taken";
    EXPECT_THAT(took["screen"].get<std::vector<std::string>>(), Contains("AddCard"));
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
  }
}

TEST(CardScreensTest, LeavingTheCardOfferTakesNothing) {
  RewardPlay p;
  Json start = p.Start();
  p.UseElement(RewardPlay::kCardElement);
  Json left = p.Then("click CardGet close");
  EXPECT_FALSE(RewardPlay::Shown(left, "CardGet"));
  EXPECT_EQ(left["deck"], start["deck"]);
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(CardScreensTest, TheRemovalBookPicksUpToItsCountAndRemovesThePicked) {
  RewardPlay p(kRemoveBookSeed);
  Json start = p.Start();
  Json asked = p.UseElement(RewardPlay::kBook);
  ASSERT_TRUE(RewardPlay::Shown(asked, "CardShow"));
  EXPECT_EQ(asked["choice"]["msg"], "Remove 2");
  EXPECT_EQ(asked["choice"]["cards"], start["deck"]) << "the whole deck is listed";
  Json texts = p.Texts("CardShow");
  EXPECT_EQ(texts.value("title", ""), "Cards");
  EXPECT_EQ(texts.value("count", ""), "0 / 2");

  // Positions of the deck [106 x4, 148, 150, 187, 144]: a third pick is
  // undone, unpicking frees a place.
  struct Step {
    const char* click;
    const char* count;
  };
  for (const Step& s : {Step{"list/4", "1 / 2"}, Step{"list/5", "2 / 2"}, Step{"list/6", "2 / 2"},
                        Step{"list/5", "1 / 2"}, Step{"list/7", "2 / 2"}}) {
    p.Do(std::string("click CardShow ") + s.click);
    EXPECT_EQ(p.Texts("CardShow").value("count", ""), s.count) << s.click;
  }
  Json done = p.Then("click CardShow okbtn");
  EXPECT_FALSE(RewardPlay::Shown(done, "CardShow"));
  EXPECT_EQ(done["choice"], nullptr);
  EXPECT_EQ(done["deck"], Json::parse("[106,106,106,106,150,187]")) << "148 and 144 removed";
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

// The opening hand of seed 5 is [187, 106, 106, 106, 144, 150, 106, 148];
// the monster stands on cell 11.
TEST(CardScreensTest, SkillsPickFromTheirPileThroughTheScreenOrChoose) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // moves before the picking card
    int card;                         // the skill's card
    const char* msg;
    std::vector<std::string> picks;  // commands on the open screen
    int hand187, hand106, discard;   // after the pick
  };
  const Case cases[] = {
      // Copy: a temporary 187 joins the hand.
      {"copy", {}, 148, "Copy 2", {"click CardShow list/0", "click CardShow okbtn"}, 2, 4, 1},
      // Copy by the driver's choose: the same through the screen.
      {"copy by choose", {}, 148, "Copy 2", {"choose 0"}, 2, 4, 1},
      // Recall: the struck 106 comes back from the used pile.
      {"recall", {"play 1 11"}, 187, "Recall 2", {"click CardShow list/0", "click CardShow okbtn"}, 0, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardPlay p;
    p.Start();
    p.Then("tap 11");
    for (auto& m : c.before) p.Then(m);
    auto hand = p.last["hand"].get<std::vector<int>>();
    auto at = std::find(hand.begin(), hand.end(), c.card) - hand.begin();
    Json asked = p.Then("play " + std::to_string(at) + " 11");
    ASSERT_TRUE(RewardPlay::Shown(asked, "CardShow")) << asked["screen"];
    EXPECT_EQ(asked["choice"]["msg"], c.msg);
    Json done;
    for (auto& pick : c.picks) done = p.Then(pick);
    EXPECT_FALSE(RewardPlay::Shown(done, "CardShow"));
    EXPECT_EQ(RewardPlay::Count(done["hand"], 187), c.hand187);
    EXPECT_EQ(RewardPlay::Count(done["hand"], 106), c.hand106);
    EXPECT_EQ(done["discard"], c.discard);
    EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
  }
}

}  // namespace
}  // namespace pelto::test
