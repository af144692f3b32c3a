/*
 * Tests effects that go on after the play that starts them: hits spread over frames, card choices
 * waiting for an answer, and monsters that revive as they die. A choice card leaves a pending
 * choice on the shared screens object, and CompleteChoice answers it with positions in the offered
 * list, not card ids. The hand may change in between, so a pick is checked against what is still
 * there when it completes.
 */
#include "AbilitiesTestBase.h"
#include "abilities/BuffConst.h"

namespace pelto::test {

using ChainTest = AbilitiesTest;

TEST_F(ChainTest, KillCallbacksSeeTheDeathOfTheirOwnHit) {
  // Four cards cover more than the two that 189 draws, so a reward wrongly given for a survivor
  // would still find cards and show up in the hand size.
  Deck({106, 106, 106, 106});
  role->Attr.SetAttr(AttrConst::Hp, 20, false);
  struct Case {
    int card;
    int hp;
  };
  for (Case c : {Case{137, 5}, Case{141, 5}, Case{189, 5}}) Play(c.card, Mon(5, c.hp)->PosIndex);
  EXPECT_EQ(Atk(role), 2);                                            // 137
  EXPECT_EQ(RoleHp(), 26);                                            // 141
  EXPECT_EQ(Ex().HandCardList.size(), 2u);                            // 189
  for (int card : {137, 141, 189}) Play(card, Mon(6, 50)->PosIndex);  // survivors: no reward
  EXPECT_EQ(Atk(role), 2);
  EXPECT_EQ(RoleHp(), 26);
  EXPECT_EQ(Ex().HandCardList.size(), 2u);
}

TEST_F(ChainTest, BleedAfterTheHitOnlyOnASurvivor) {
  // The same card hits both. With 50 hit points the first lives on and gets the bleed; with 3 the
  // second dies of the hit, and a dead monster must not receive it.
  auto alive = Mon(5, 50), dying = Mon(6, 3);
  Play(143, 5);
  Play(143, 6);
  ASSERT_NE(alive->GetBuffById(BuffConst::Blood), nullptr);
  EXPECT_EQ(alive->GetBuffById(BuffConst::Blood)->Times(), 2);
  EXPECT_EQ(dying->GetBuffById(BuffConst::Blood), nullptr);
}

TEST_F(ChainTest, SuccessiveHitsLandOneAfterAnother) {
  auto m = Mon(5, 50);
  auto c = Hand(138);
  // ActiveTick is called directly so that the test can step the frames itself. Three hits of 2
  // take the monster from 50 to 48 and at last to 44.
  c->ActiveTick(5);
  // Each hit waits for the one before: after the first hit's frames only one has landed.
  for (int i = 0; i < 8; ++i) platform::FrameClock::Inst().Step();
  EXPECT_EQ(Hp(m), 48);
  Settle();
  EXPECT_EQ(Hp(m), 44);
  auto weak = Mon(6, 3);
  Play(138, 6);  // dies on the second hit; the chain stops there
  EXPECT_TRUE(weak->Attr.IsDead);
  // From 3 the first hit leaves 1 and the second stops at 0, not -1.
  EXPECT_EQ(Hp(weak), 0);
}

using ChoiceTest = AbilitiesTest;

TEST_F(ChoiceTest, CopyCardsMakesMomentaryCopies) {
  auto a = Hand(106), b = Hand(144);
  Play(148, 0);
  const auto* choice = screens.PendingChoice();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->msg, "Copy 2");
  EXPECT_EQ(choice->cards, (AbilityViews::CardList{a, b}));
  EXPECT_TRUE(screens.IsShown("CardShow"));
  // The refusal leaves the choice pending and the hand as it was, so the valid pick right after it
  // still works and gives 2 + 2 = 4 cards.
  EXPECT_FALSE(screens.CompleteChoice({0, 1, 0, 5}));  // a bad index refuses the whole pick
  ASSERT_TRUE(screens.CompleteChoice({0, 1}));
  ASSERT_EQ(Ex().HandCardList.size(), 4u);
  EXPECT_EQ(Ex().HandCardList[2]->CardId, 106);
  EXPECT_TRUE(Ex().HandCardList[2]->IsMonment);
  EXPECT_EQ(screens.PendingChoice(), nullptr);
}

TEST_F(ChoiceTest, PicksThatLeftTheHandMeanwhileDoNothing) {
  auto a = Hand(106), b = Hand(144);
  Play(148, 0);
  // Position 0 still means this card in the offered list, although it has left the hand. Only 144
  // is copied, so the hand ends with 1 + 1 cards.
  RoleExUtils::RemoveHandCard(a, false);
  ASSERT_TRUE(screens.CompleteChoice({0, 1}));
  ASSERT_EQ(Ex().HandCardList.size(), 2u);
  EXPECT_EQ(Ex().HandCardList[1]->CardId, 144);
  // Exchange: the card gone meanwhile is neither discarded nor replaced.
  Ex().HandCardList.clear();
  Hand(106);
  Hand(144);
  Deck({156, 156});
  Play(150, 0);
  auto picked = Ex().HandCardList;
  RoleExUtils::RemoveHandCard(picked[0], false);
  // Counted once the exchange card has been played and 106 removed, so the one card added below
  // can only be the discarded 144.
  size_t used = Ex().UsedCardList.size();
  ASSERT_TRUE(screens.CompleteChoice({0, 1}));
  EXPECT_EQ(Ex().UsedCardList.size(), used + 1);
  ASSERT_EQ(Ex().HandCardList.size(), 1u);
  EXPECT_EQ(Ex().HandCardList[0]->CardId, 156);
}

TEST_F(ChoiceTest, ExchangeDiscardsAndDrawsAsMany) {
  auto a = Hand(106), b = Hand(144);
  Deck({156, 156});
  Play(150, 0);
  EXPECT_EQ(screens.PendingChoice()->msg, "Swap 2");
  ASSERT_TRUE(screens.CompleteChoice({0}));
  // The second expected entry is read from the hand itself, so this line checks the size and that
  // b moved to the front; the drawn card's id is checked next.
  EXPECT_EQ(Ex().HandCardList, (AbilityViews::CardList{b, Ex().HandCardList[1]}));
  EXPECT_EQ(Ex().HandCardList[1]->CardId, 156);
  EXPECT_EQ(Ex().UsedCardList.back(), a);
  Play(150, 0);
  ASSERT_TRUE(screens.CompleteChoice({}));  // nothing picked: nothing happens
  EXPECT_EQ(Ex().HandCardList.size(), 2u);
}

TEST_F(ChoiceTest, RecallTakesCardsBackFromTheUsedPile) {
  auto c = Hand(187);
  EXPECT_FALSE(c->CardSkill()->TickResult(nullptr, 0));
  EXPECT_TRUE(Logged("tip: Nothing used"));
  EXPECT_EQ(screens.PendingChoice(), nullptr);
  // 187 was only asked for its TickResult, not played, so it still lies in the hand and has to go
  // before the real plays.
  Ex().HandCardList.clear();
  Play(106, 0);
  Play(154, 0);
  Play(187, 0);
  const auto* choice = screens.PendingChoice();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->msg, "Recall 2");
  ASSERT_EQ(choice->cards.size(), 3u);  // the recall card itself is on the pile too
  ASSERT_TRUE(screens.CompleteChoice({1}));
  ASSERT_EQ(Ex().HandCardList.size(), 1u);
  EXPECT_EQ(Ex().HandCardList[0]->CardId, 154);
  EXPECT_EQ(Ex().UsedCardList.size(), 2u);
  EXPECT_FALSE(screens.CompleteChoice({0}));  // no choice pending any more
}

TEST_F(ChoiceTest, RecallIntoAFullHandKeepsTheCardOnThePile) {
  Play(106, 0);
  for (int i = 0; i < 8; ++i) Hand(144);
  // Made outside the hand and run without being played, the recall card takes neither a ninth
  // place in the hand nor a place on the pile.
  auto recall = CardData::CreateById(187);
  recall->CardSkill()->TickResult(nullptr, 0);
  ASSERT_TRUE(screens.CompleteChoice({0}));
  EXPECT_EQ(Ex().HandCardList.size(), 8u);
  ASSERT_EQ(Ex().UsedCardList.size(), 1u);
  EXPECT_EQ(Ex().UsedCardList[0]->CardId, 106);
}

using ReviveTest = AbilitiesTest;

TEST_F(ReviveTest, MonsterRevivesOnceWithItsCompany) {
  auto a = Mon(5, 4), hidden = Mon(9, 50, 0, 0, 1, false), other = Mon(6);
  Give(a, 5160);
  Play(106, 5);  // kills a; its death tick revives it: 10 + 5 x (3 - 1)
  EXPECT_FALSE(a->Attr.IsDead);
  EXPECT_EQ(Hp(a), 20);
  EXPECT_TRUE(hidden->IsShow);
  EXPECT_FALSE(Bdata().IsClosed(9));
  EXPECT_EQ(Bdata().MonList.size(), 3u);
  // Back to 4 hit points, so that the 5 damage of card 106 kills again.
  a->Attr.SetAttr(AttrConst::Hp, 4, false);
  Play(106, 5);  // removed after the first revive: now it dies
  EXPECT_EQ(Bdata().MonList.size(), 2u);
}

TEST_F(ReviveTest, MonsterRevivesEveryTime) {
  // Two monsters in play give 10 x (2 - 1) = 10. The second round shows that this buff, unlike
  // 5160, is not used up by a revive.
  auto a = Mon(5, 4), hidden = Mon(9, 50, 0, 0, 1, false);
  Give(a, 5170);
  for (int i = 0; i < 2; ++i) {
    a->Attr.SetAttr(AttrConst::Hp, 4, false);
    Play(106, 5);
    EXPECT_FALSE(a->Attr.IsDead);
    EXPECT_EQ(Hp(a), 10);  // 10 x (2 - 1)
  }
  EXPECT_TRUE(hidden->IsShow);
  EXPECT_TRUE(Bdata().IsClosed(9));  // shown without opening its cell
}

}  // namespace pelto::test
