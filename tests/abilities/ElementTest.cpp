/*
 * Tests what elements on the grid do when used, and the effects of books. UseElement applies an
 * element's effect and returns false when it is refused, while Bdata().UsedElement is the fuller
 * path that also marks a spent element as used and lets treasures react. Equipment works by state
 * instead: Show lends the role a buff, Lock withdraws it and UnLock lends it again. Most book
 * effects are tested with a BookTemp filled in by hand, so they do not depend on a random draw.
 */
#include "AbilitiesTestBase.h"
#include "config/BookTemp.h"
#include "items/BookFuns.h"
#include "items/ElementData.h"
#include "items/ElementFuns.h"
#include "platform/WorldPtr.h"

namespace pelto::test {

using ElementTest = AbilitiesTest;

namespace {
// Create runs before SetPos, so the element has its data when it is placed, and it joins the
// battle's list last.
WorldPtr<ElementData> Ele(AbilitiesTest& t, int id, int cell, int exid = -1) {
  auto e = MakeWorldPtr<ElementData>();
  e->Create(id, exid);
  e->SetPos(cell);
  t.Bdata().EleList.push_back(e);
  return e;
}
}  // namespace

TEST_F(ElementTest, GoldPileGrowsWithTheLayer) {
  // Integer division makes the middle value 5 + 1 / 5 = 5 on layer 1 and 5 + 12 / 5 = 7 on layer
  // 12. ExVar stays 5 on both, so the layer's share is added at use. The payout varies by 1, hence
  // the repeats.
  for (int layer : {1, 12}) {
    Bdata().BattleLayer = layer;
    for (int i = 0; i < 30; ++i) {
      int gold = Ex().Gold();
      auto e = Ele(*this, 4, 3);
      EXPECT_EQ(e->ExVar, 5);
      EXPECT_TRUE(ElementFuns::UseElement(e));
      Settle();
      int g = 5 + layer / 5;
      EXPECT_GE(Ex().Gold() - gold, g - 1);
      EXPECT_LE(Ex().Gold() - gold, g + 1);
    }
  }
}

TEST_F(ElementTest, HealingSoulDrawAndActElements) {
  // Low enough for both heals to show in full: 10 + 10 = 20, then 20 + 20 = 40.
  SetRole(AttrConst::Hp, 10);
  EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 5, 1)));
  Settle();
  EXPECT_EQ(RoleHp(), 20);
  EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 6, 2)));  // half of 40
  Settle();
  EXPECT_EQ(RoleHp(), 40);
  EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 8, 3)));
  Settle();
  EXPECT_EQ(Ex().Soul(), 7);
  Deck({106, 106, 106});
  EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 9, 4)));
  EXPECT_EQ(Ex().HandCardList.size(), 2u);
  auto m = Mon(5);
  m->SetCurAct(3);
  EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 10, 6)));
  EXPECT_EQ(m->CurAct(), 1);
}

TEST_F(ElementTest, GambleHasItsThreeOutcomes) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // Reset in every round, so the difference is the result of one gamble and a loss of 15 cannot
    // kill the role. Comparing whole sets also catches a fourth outcome.
    SetRole(AttrConst::Hp, 20);
    ElementFuns::UseElement(Ele(*this, 7, 1));
    Settle();
    seen.insert(RoleHp() - 20);
  }
  EXPECT_EQ(seen, (std::set<int>{-15, 0, 10}));
}

TEST_F(ElementTest, AreaAndMaxActElements) {
  auto a = Mon(5), hidden = Mon(9, 50, 0, 0, 1, false);
  // Set only to show that it is not added: 50 - 4 = 46, where an added attack would give 43.
  SetRole(AttrConst::Atk, 3);
  EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 14, 1)));
  Settle();
  EXPECT_EQ(Hp(a), 46);  // 4, the attack not added
  EXPECT_EQ(Hp(hidden), 50);
  EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 15, 2)));
  Settle();
  EXPECT_EQ(a->MaxAct(), 3 + 2);
  // With just the hidden monster left there is no target, so the use is refused with a tip.
  Bdata().MonList = {hidden};
  EXPECT_FALSE(ElementFuns::UseElement(Ele(*this, 15, 3)));
  EXPECT_TRUE(Logged("tip: No monster"));
}

TEST_F(ElementTest, ScreensOfShopMoneyAndCardElements) {
  auto money = Ele(*this, 13, 1);
  Bdata().UsedElement(money);
  EXPECT_TRUE(screens.IsShown("MoneyTip"));
  EXPECT_FALSE(money->Used);  // only taking the money removes it
  EXPECT_EQ(Bdata().EleList.size(), 1u);
  Bdata().UsedElement(Ele(*this, 401, 2));
  EXPECT_TRUE(screens.IsShown("Shop"));
  auto card = Ele(*this, 1000, 3);
  EXPECT_NE(card->ExVar, -1);
  // Drops the requests of the money and shop screens, so what is counted below comes from the card
  // element.
  screens.TakeRequests();
  Bdata().UsedElement(card);
  EXPECT_TRUE(screens.IsShown("CardGet"));
  auto offers = screens.Requested<screen::CardGet>();
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].ids, std::vector<int>{card->ExVar});
}

TEST_F(ElementTest, UsedElementTicksAndSubtypeTreasureHeals) {
  Treasure(12);
  SetRole(AttrConst::Hp, 10);
  auto spring = Ele(*this, 5, 1);
  Bdata().UsedElement(spring);
  Settle();
  // The spring itself heals 10, so the sum is 10 + 10 + 4 = 24.
  EXPECT_EQ(RoleHp(), 24);  // 10 + the treasure's 4
  EXPECT_TRUE(spring->Used);
  Bdata().UsedElement(Ele(*this, 6, 2));  // another subtype
  Settle();
  EXPECT_EQ(RoleHp(), 40);
}

TEST_F(ElementTest, EquipmentLendsItsBuffWhileItsCellIsFree) {
  auto sword = Ele(*this, 12, 1);
  Bdata().CloseList = {1};
  sword->SetPos(1);
  EXPECT_FALSE(sword->IsShow);
  Bdata().CloseList.clear();
  sword->Show();  // used the moment it shows
  Settle();
  EXPECT_EQ(Atk(role), 2);
  // Cache holds the uid of the lent buff, which is how the sword's own buff can be told from
  // others on the role.
  EXPECT_FALSE(sword->Cache.empty());
  EXPECT_NE(role->GetBuffByUid(sword->Cache), nullptr);
  sword->Lock();
  Settle();
  EXPECT_EQ(Atk(role), 0);
  EXPECT_TRUE(role->BuffList.empty());
  sword->Lock();  // already locked: nothing
  // Locks are not counted: one UnLock is enough after two Lock calls, and the buff comes back
  // once, not twice.
  sword->UnLock();
  Settle();
  EXPECT_EQ(Atk(role), 2);
  EXPECT_EQ(role->BuffList.size(), 1u);
}

TEST_F(ElementTest, EquipmentFollowsTheGridLockOfARevealedMonster) {
  // Cell 1 stays open for the sword. It borders cell 5, where the monster waits; 4, 6 and 9 are
  // that cell's other neighbours.
  Bdata().CloseList = {4, 5, 6, 9};
  auto sword = Ele(*this, 12, 1);
  sword->Show();
  auto m = Mon(5, 3);
  // Hidden again by hand, so that OpenGrid is what reveals it and sets the lock.
  m->IsShow = false;
  Settle();
  ASSERT_EQ(Atk(role), 2);
  Bdata().OpenGrid(5);  // the monster shows next to the sword: its cell locks
  Settle();
  EXPECT_TRUE(sword->IsLock);
  EXPECT_EQ(Atk(role), 0);
  Play(106, 5);  // the kill lifts the lock and the sword is lent again
  EXPECT_FALSE(sword->IsLock);
  EXPECT_EQ(Atk(role), 2);
  EXPECT_TRUE(sword->Used);
}

TEST_F(ElementTest, WithdrawingAMissingEquipmentBuffIsLogged) {
  auto shield = Ele(*this, 16, 1);
  shield->Show();
  Settle();
  ASSERT_EQ(role->BuffList.size(), 1u);
  // Taken from the role behind the shield's back, so Lock finds no buff to withdraw and has to
  // report that.
  role->RemoveBuff(role->BuffList[0]);
  shield->Lock();
  EXPECT_TRUE(Logged("装备buff 移除错误Shield"));
}

TEST_F(ElementTest, DescriptionAndIcon) {
  auto gold = Ele(*this, 4, 1);
  EXPECT_EQ(gold->GetDesc(), "gold [color=#fdbe46]5[/color]-[color=#fdbe46]5[/color]");
  EXPECT_EQ(gold->Icon(), "Element/gold");
}

using BookTest = AbilitiesTest;

TEST_F(BookTest, DrawFollowsTheRates) {
  std::map<int, int> counts;
  // Shares of 1 : 2 : 3 over 600 draws give 100, 200 and 300. The margins are more than four
  // standard deviations wide, so chance alone will hardly fail the test.
  for (int i = 0; i < 600; ++i) counts[BookFuns::DrawBook()->id]++;
  EXPECT_EQ(counts.count(3), 0u);  // rate 0
  EXPECT_NEAR(counts[1], 100, 40);
  EXPECT_NEAR(counts[2], 200, 50);
  EXPECT_NEAR(counts[4], 300, 50);
}

TEST_F(BookTest, EffectsOfEveryKind) {
  // One book is reused and only the changed fields are set. The meaning of vars depends on
  // usetype: a single amount for 2, an attribute and its amount for 7.
  BookTemp b;
  b.desc = "read $0";
  b.usetype = 2;
  b.vars = {5};
  BookFuns::ApplyBook(b);
  EXPECT_EQ(Ex().Soul(), 5);
  EXPECT_TRUE(Logged("tip: read [color=#fdbe46]5[/color]"));
  b.usetype = 3;
  b.vars = {100};
  BookFuns::ApplyBook(b);
  EXPECT_EQ(Ex().SoulMax(), 10);
  b.usetype = 7;
  b.vars = {AttrConst::Def, 3};
  BookFuns::ApplyBook(b);
  Settle();
  EXPECT_EQ(Def(role), 3);
  b.usetype = 5;
  BookFuns::ApplyBook(b);
  EXPECT_EQ(Ex().TreasureList.size(), 2u);
  EXPECT_TRUE(Logged("tip: Got T"));
  b.usetype = 1;
  screens.TakeRequests();
  BookFuns::ApplyBook(b);
  EXPECT_EQ(screens.Requested<screen::CardGet>().size(), 1u);
}

TEST_F(BookTest, RemovingCardsFromTheDeck) {
  size_t deck = Ex().AllCardList.size();
  // Both positions of the oversized pick below must exist, so that it is refused for its count and
  // not for a bad index.
  ASSERT_GE(deck, 2u);
  BookTemp b;
  b.usetype = 4;
  b.vars = {1};
  BookFuns::ApplyBook(b);
  ASSERT_NE(screens.PendingChoice(), nullptr);
  EXPECT_EQ(screens.PendingChoice()->msg, "Remove 1");
  EXPECT_FALSE(screens.CompleteChoice({0, 1}));  // more than allowed
  // Kept before the removal, so the search afterwards looks for this very card and not for another
  // with the same id.
  auto first = Ex().AllCardList[0];
  ASSERT_TRUE(screens.CompleteChoice({0}));
  EXPECT_EQ(Ex().AllCardList.size(), deck - 1);
  EXPECT_EQ(std::find(Ex().AllCardList.begin(), Ex().AllCardList.end(), first), Ex().AllCardList.end());
}

TEST_F(BookTest, BookElementIsAlwaysUsed) { EXPECT_TRUE(ElementFuns::UseElement(Ele(*this, 11, 1))); }

}  // namespace pelto::test
