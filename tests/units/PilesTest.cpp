/*
 * Follows cards as they move between the draw pile (UnUseCardList), the hand (HandCardList) and
 * the discard pile (UsedCardList), with AllCardList as the whole deck and CardIdPool as the ids
 * still on offer. Cases start from a new run of five cards, act on it through the static
 * RoleExUtils calls, then compare the lists, the recorded events and the log. The events gather in
 * one shared list, so a case that counts them clears it just before the step it measures. The last
 * fixture adds a recorder in place of the game's screens to see which gains are shown.
 */
#include <map>
#include <set>

#include "UnitsTestBase.h"
#include "app/RandomUtil.h"
#include "battle/ScreenRecorder.h"
#include "items/CardData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/WorldPtr.h"
#include "profile/GameAnaData.h"

namespace pelto::test {
namespace {

using Cards = std::vector<WorldPtr<CardData>>;

class PilesTest : public UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    NewRun();  // deck 101 x3, 102 x2, all in the draw pile
  }
  // Compares the card object, not its id. The deck holds three 101s, and the checks need to follow
  // one particular copy.
  static bool Has(const Cards& list, const WorldPtr<CardData>& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  }
  // Puts a newly made card in the hand without drawing it. The result of AddHandCard is not
  // checked, so callers have to stay within the hand's limit of 8 for the returned card to be in
  // it.
  WorldPtr<CardData> InHand(int id) {
    auto card = CardData::CreateById(id);
    RoleExUtils::AddHandCard(card);
    return card;
  }
};

TEST_F(PilesTest, DrawingFromTwoEmptyPilesDrawsNothing) {
  // A new run has an empty discard pile, so clearing the draw pile leaves nothing to refill from.
  Ex().UnUseCardList.clear();
  events.clear();
  RoleExUtils::PutCard();
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_EQ(Count("UpdateCardNum"), 1);  // from the refill only
  EXPECT_EQ(Count("AddHandCard"), 0);
}

TEST_F(PilesTest, AnEmptyDrawPileIsRefilledFromTheWholeDiscardPile) {
  Ex().UsedCardList = Ex().UnUseCardList;
  Ex().UnUseCardList.clear();
  events.clear();
  RoleExUtils::PutCard();
  EXPECT_EQ(Ex().HandCardList.size(), 1u);
  EXPECT_EQ(Ex().UnUseCardList.size(), 4u);
  EXPECT_TRUE(Ex().UsedCardList.empty());
  // The != works as an exclusive or: each deck card must be in the draw pile or in the hand, but
  // not in both and not in neither.
  for (auto& card : Ex().AllCardList) EXPECT_TRUE(Has(Ex().UnUseCardList, card) != Has(Ex().HandCardList, card));
  // One for the refill and one for the draw; with nothing to draw, as in the case above, only the
  // first is raised.
  EXPECT_EQ(Count("UpdateCardNum"), 2);
  EXPECT_EQ(Count("AddHandCard"), 1);
}

TEST_F(PilesTest, AFullDrawPileIsNotRefilled) {
  auto discarded = CardData::CreateById(103);
  Ex().UsedCardList.push_back(discarded);
  // With false the discard pile is moved only when the draw pile is empty, and here it still holds
  // five cards. With true it is moved regardless.
  RoleExUtils::RefreshCards(false);
  EXPECT_EQ(Ex().UsedCardList.size(), 1u);
  RoleExUtils::RefreshCards(true);
  EXPECT_TRUE(Ex().UsedCardList.empty());
  // The refilled card goes behind the five already there. Draws come from the front, so those are
  // still dealt first.
  EXPECT_EQ(Ex().UnUseCardList.back(), discarded);
}

TEST_F(PilesTest, TheRoundDrawTakesCardGetNumFromTheFront) {
  // Copied before the draw, which takes these cards off the list. The role's CardGetNum is 3, so 5
  // - 3 leaves 2 in the pile.
  Cards front(Ex().UnUseCardList.begin(), Ex().UnUseCardList.begin() + 3);
  RoleExUtils::RoundGetCards();
  EXPECT_EQ(Ex().HandCardList, front);
  EXPECT_EQ(Ex().UnUseCardList.size(), 2u);
}

TEST_F(PilesTest, ACardDrawnIntoAFullHandIsLostUntilTheNextLayer) {
  for (int i = 0; i < 8; ++i) InHand(103);  // handcardmax 8
  auto drawn = Ex().UnUseCardList.front();
  logs();
  events.clear();
  // The card leaves the draw pile even though the hand, at 8, cannot take it. It then sits in no
  // pile, only in AllCardList, and neither of the two events is raised.
  RoleExUtils::PutCard();
  EXPECT_TRUE(Logged("tip: Your hand is full"));
  EXPECT_EQ(Ex().HandCardList.size(), 8u);
  EXPECT_FALSE(Has(Ex().HandCardList, drawn));
  EXPECT_FALSE(Has(Ex().UnUseCardList, drawn));
  EXPECT_FALSE(Has(Ex().UsedCardList, drawn));
  EXPECT_TRUE(Has(Ex().AllCardList, drawn));
  EXPECT_EQ(Count("AddHandCard"), 0);
  EXPECT_EQ(Count("UpdateCardNum"), 0);

  // The new layer rebuilds the draw pile from AllCardList, the one list that still held the card.
  Ex().OnNextLayer();
  EXPECT_TRUE(Has(Ex().UnUseCardList, drawn));
}

TEST_F(PilesTest, APlayedLayerRemoveCardStaysOutButADiscardedOneReturns) {
  auto played = InHand(102);  // usedtype 1
  auto kept = InHand(102);
  auto normal = InHand(101);  // usedtype 0
  // The true argument marks the card as played, and only then does usedtype 1 keep it out of the
  // discard pile. The second 102, thrown away at the round's end, lands there like any other card.
  RoleExUtils::RemoveHandCard(played, true);
  RoleExUtils::RemoveHandCard(normal, true);
  EXPECT_FALSE(Has(Ex().UsedCardList, played));
  EXPECT_TRUE(Has(Ex().UsedCardList, normal));
  RoleExUtils::RemoveAllHandCards(false);  // the round's end
  EXPECT_TRUE(Has(Ex().UsedCardList, kept));
  EXPECT_TRUE(Ex().HandCardList.empty());
}

TEST_F(PilesTest, RemovingAHandCardRaisesTheCountThenTheCard) {
  auto card = InHand(101);
  WorldPtr<CardData> removed;
  EventCenter::Inst().AddEventListener("RemoveHandCard", GEventCallBack(this, 5, [&](const GEvent& e) {
                                         removed = *e.Param<WorldPtr<CardData>>();
                                       }));
  events.clear();
  RoleExUtils::RemoveHandCard(card, false);
  // Comparing the whole list fixes the order and also shows that no third event is raised. A
  // listener to RemoveHandCard gets the removed card itself as the parameter.
  EXPECT_EQ(events, (std::vector<std::string>{"UpdateCardNum", "RemoveHandCard"}));
  EXPECT_EQ(removed, card);
}

TEST_F(PilesTest, ACardNotInTheHandIsNotDiscardedAgain) {
  auto card = InHand(101);
  RoleExUtils::RemoveHandCard(card, false);
  // The card has already left the hand, so this call must do nothing. Otherwise the same object
  // would be in the discard pile twice, and a refill would deal it twice.
  RoleExUtils::RemoveHandCard(card, false);
  EXPECT_EQ(std::count(Ex().UsedCardList.begin(), Ex().UsedCardList.end(), card), 1);
}

TEST_F(PilesTest, AMomentaryCopyVanishesWhenItLeavesTheHand) {
  auto copy = CardData::CreateById(101);
  // With this flag, leaving the hand is final: the copy skips the discard pile. As it is not in
  // AllCardList either, a new layer does not bring it back.
  copy->IsMonment = true;
  RoleExUtils::AddHandCard(copy);
  RoleExUtils::RemoveAllHandCards(false);
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_FALSE(Has(Ex().UsedCardList, copy));
  EXPECT_FALSE(Has(Ex().AllCardList, copy));
}

TEST_F(PilesTest, AKeptHandStaysAtTheRoundsEndButNotAtTheLayersEnd) {
  InHand(101);
  InHand(103);
  // Despite the name, 1 keeps the hand: RemoveAllHandCards(false), the round's end, leaves both
  // cards in place. With true, the layer's end, the setting is passed over and both are discarded.
  Ex().IsMustRemoveCard = 1;
  RoleExUtils::RemoveAllHandCards(false);
  EXPECT_EQ(Ex().HandCardList.size(), 2u);
  RoleExUtils::RemoveAllHandCards(true);
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_EQ(Ex().UsedCardList.size(), 2u);
}

TEST_F(PilesTest, DiscardingByTypeCountsWhatLeft) {
  InHand(101);  // type 1
  InHand(102);  // type 2
  InHand(103);  // type 3
  InHand(101);
  EXPECT_EQ(RoleExUtils::RemoveHandCardByType(1), 2);
  EXPECT_EQ(Ex().HandCardList.size(), 2u);
  // The hand is now 102 and 103, and everything that is not of type 3 goes, so only the 102 is
  // counted.
  EXPECT_EQ(RoleExUtils::RemoveHandCardByNotType(3), 1);
  ASSERT_EQ(Ex().HandCardList.size(), 1u);
  EXPECT_EQ(Ex().HandCardList[0]->CardId, 103);
  InHand(101);
  // -1 stands for every type: the 103 left over and the new 101 make 2. On an empty hand the count
  // is 0.
  EXPECT_EQ(RoleExUtils::RemoveHandCardByType(-1), 2);
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_EQ(RoleExUtils::RemoveHandCardByType(-1), 0);
}

TEST_F(PilesTest, APickedCardUsesUpAPoolCopy) {
  ASSERT_EQ(std::count(Ex().CardIdPool.begin(), Ex().CardIdPool.end(), 102), 1);
  auto first = CardData::CreateById(102);
  // Despite its name, the call takes one 102 out of CardIdPool and puts the card at the end of
  // both the deck and the draw pile. The deck of 5 becomes 6, and AnaData->CardNum follows.
  RoleExUtils::AddCardToPool(first, true);
  EXPECT_EQ(std::count(Ex().CardIdPool.begin(), Ex().CardIdPool.end(), 102), 0);
  EXPECT_EQ(Ex().AllCardList.back(), first);
  EXPECT_EQ(Ex().UnUseCardList.back(), first);
  EXPECT_EQ(Ex().AnaData->CardNum, 6);
  logs();
  RoleExUtils::AddCardToPool(CardData::CreateById(102), true);  // no copy left: given all the same
  EXPECT_TRUE(Logged("获取的卡牌数量超了 102"));
  EXPECT_EQ(Ex().AllCardList.size(), 7u);
}

TEST_F(PilesTest, ALostCardLeavesEveryPileAndAHandCardLeavesPlayLater) {
  auto inDraw = Ex().UnUseCardList.front();
  RoleExUtils::PutCard();
  auto inHand = Ex().HandCardList.front();
  ASSERT_EQ(inHand, inDraw);
  auto other = Ex().UnUseCardList.front();
  events.clear();
  // Both cards go in one call, which raises a single UpdateCardNum rather than one for each card.
  RoleExUtils::RemoveRoleCards({inHand, other});
  EXPECT_EQ(Count("UpdateCardNum"), 1);
  EXPECT_FALSE(Has(Ex().AllCardList, other));
  EXPECT_FALSE(Has(Ex().UnUseCardList, other));
  EXPECT_FALSE(Has(Ex().AllCardList, inHand));
  // The hand card is out of the deck at once but is only marked here. The mark makes it vanish
  // when it later leaves the hand; without it, it would go to the discard pile and a refill would
  // bring a lost card back.
  EXPECT_TRUE(inHand->IsMonment);
  RoleExUtils::RemoveHandCard(inHand, false);
  EXPECT_FALSE(Has(Ex().UsedCardList, inHand));
  EXPECT_EQ(Ex().AllCardList.size(), 3u);
}

TEST_F(PilesTest, OffersAreDrawnFromThePoolByLevelWithCopiesAsWeight) {
  // Pool: 101 x2 (level 1), 102 x1 (level 2), 103 x3 (level 1).
  auto pool = Ex().CardIdPool;
  for (int round = 0; round < 30; ++round) {
    std::vector<int> drawn;
    // The list being filled is also the list of ids to leave out, and -1 allows every level. The
    // pool has exactly three ids, so three draws must give all of them, and one repeat makes the
    // set smaller than 3.
    for (int i = 0; i < 3; ++i) drawn.push_back(RoleExUtils::RandomCardByLevel(-1, &drawn));
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
  }
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[RoleExUtils::RandomCardByLevel(1, nullptr)];
  EXPECT_EQ(counts.size(), 2u);
  // The standard deviation is sqrt(3000 x 0.6 x 0.4), about 27, so 150 either way leaves ample
  // room for chance. Choosing between the two ids without weights would give about 1500 and fail.
  EXPECT_GT(counts[103], 1650);  // 3 copies in 5: about 1800
  EXPECT_LT(counts[103], 1950);
  EXPECT_EQ(RoleExUtils::RandomCardByLevel(2, nullptr), 102);
  EXPECT_EQ(Ex().CardIdPool, pool);  // offering takes no copy

  logs();
  // 1200 is the fallback when no card fits. No pool card has level 5, and further down all three
  // ids are left out, which gives the same answer.
  EXPECT_EQ(RoleExUtils::RandomCardByLevel(5, nullptr), 1200);
  EXPECT_TRUE(Logged("卡牌数量超出了 该区间没有可以用的卡了"));
  std::vector<int> all = {101, 102, 103};
  EXPECT_EQ(RoleExUtils::RandomCardByLevel(-1, &all), 1200);
}

TEST_F(PilesTest, DrawsMadeTogetherAreTheDrawsMadeOneByOne) {
  // Level 1 has two ids and level 2 has one, fewer than the three asked for, so the comparison
  // also covers draws made after the cards run out.
  for (int level : {-1, 1, 2}) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      RandomUtil::Seed(seed);
      std::vector<int> oneByOne;
      for (int i = 0; i < 3; ++i) oneByOne.push_back(RoleExUtils::RandomCardByLevel(level, &oneByOne));
      // This extra value shows where the generator stands after three single draws. If drawing
      // together took more or fewer numbers, every later random choice of a seeded run would
      // shift.
      int next = RandomUtil::Random(0, 1000);
      RandomUtil::Seed(seed);
      std::vector<int> together;
      RoleExUtils::RandomCardsByLevel(level, 3, together);
      EXPECT_EQ(together, oneByOne) << "level " << level << " seed " << seed;
      EXPECT_EQ(RandomUtil::Random(0, 1000), next);  // the same draws taken from the generator
    }
  }
}

TEST_F(PilesTest, ANewLayerShufflesTheWholeDeckIntoTheDrawPile) {
  RoleExUtils::RoundGetCards();
  // Spreads the deck over all three piles first: of the 3 cards drawn one is played, which leaves
  // 2 in the hand, 1 discarded and 2 to draw.
  RoleExUtils::RemoveHandCard(Ex().HandCardList.front(), true);
  events.clear();
  Ex().OnNextLayer();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_TRUE(Ex().UsedCardList.empty());
  ASSERT_EQ(Ex().UnUseCardList.size(), 5u);
  // The new order is random, so the ids are compared as a multiset, which ignores order but still
  // counts the copies.
  std::multiset<int> ids;
  for (auto& c : Ex().UnUseCardList) ids.insert(c->CardId);
  EXPECT_EQ(ids, (std::multiset<int>{101, 101, 101, 102, 102}));
}

}  // namespace
}  // namespace pelto::test

namespace pelto::test {
namespace {

// Builds on PilesTest for its new run, which the gains need; the battle is attached by the case
// itself, halfway through.
class GainScreensTest : public PilesTest {};

TEST_F(GainScreensTest, GainsShowTheirScreenOnlyDuringABattle) {
  ScreenRecorder views;
  Screens* game = Screens::Get();
  Screens::Register(&views);
  RoleExUtils::AddCardToPool(CardData::CreateById(103), true);
  // No battle is attached yet, so the gain stays silent. The same call after AttachBattle opens
  // the screen, and the screen holds the very card that was gained.
  EXPECT_FALSE(views.IsShown("AddCard"));
  AttachBattle();
  auto card = CardData::CreateById(103);
  RoleExUtils::AddCardToPool(card, true);
  ASSERT_TRUE(views.IsShown("AddCard"));
  ASSERT_NE(views.Last<screen::AddCard>(), nullptr);
  EXPECT_EQ(views.Last<screen::AddCard>()->card, card);
  RoleExUtils::AddTreasure(TreasureData::CreateById(2));
  EXPECT_TRUE(views.IsShown("AddTreasure"));
  Screens::Register(game);
}

}  // namespace
}  // namespace pelto::test
