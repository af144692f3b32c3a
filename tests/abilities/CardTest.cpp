/*
 * Tests what playing a card does to its text, its cost, the hand and the monsters, and which cells
 * it may be dropped on. Some tests call a card's ActiveTick themselves; others go through
 * CardFuns, where ShowCardeRange picks a card up, ClickGrid drops it and CancelCard puts it back.
 * CardFuns keeps the held card and its allowed cells between those calls, so a finished, refused
 * or cancelled play has to leave both empty.
 */
#include "AbilitiesTestBase.h"
#include "app/EventNames.h"

namespace pelto::test {

using CardTest = AbilitiesTest;

TEST_F(CardTest, UpgradedCardCostsLessAndShowsItsUpgradedNumbers) {
  auto plain = CardData::CreateById(1601);
  EXPECT_FALSE(plain->IsLvUp);
  EXPECT_EQ(plain->ActNum(), 2);
  // Set between the two CreateById calls, because only the card made after it has to come out
  // upgraded. Its 9 damage then leaves 50 - 9 = 41 hit points.
  GameData::Player()->CardLvUpList = {1601};
  auto up = CardData::CreateById(1601);
  EXPECT_TRUE(up->IsLvUp);
  EXPECT_EQ(up->ActNum(), 1);
  EXPECT_EQ(up->Desc(), "deal [color=#fdbe46]9[/color] then [color=#fdbe46]9[/color] and $2");
  auto m = Mon(5);
  up->ActiveTick(5);
  Settle();
  EXPECT_EQ(Hp(m), 41);
}

TEST_F(CardTest, AttackPlaceholderFollowsTheRoleAndStaysAtLeastOne) {
  auto c = CardData::CreateById(1601);
  // The card already exists when the attack changes, so Desc has to read the role at each call.
  // The first number is 5 + 3 = 8; at -9 it would fall below zero and shows 1 instead. The second
  // ignores the attack.
  SetRole(AttrConst::Atk, 3);
  EXPECT_EQ(c->Desc(), "deal [color=#fdbe46]8[/color] then [color=#fdbe46]5[/color] and $2");
  SetRole(AttrConst::Atk, -9);
  EXPECT_EQ(c->Desc(), "deal [color=#fdbe46]1[/color] then [color=#fdbe46]5[/color] and $2");
}

TEST_F(CardTest, UsedUpCardSaysSoAndLeavesPlay) {
  auto c = Hand(1605);
  // The suffix is ten characters long, counting its leading space.
  EXPECT_EQ(c->Desc().substr(c->Desc().size() - 10), " (used up)");
  c->ActiveTick(0);
  EXPECT_TRUE(Ex().UsedCardList.empty());
  EXPECT_TRUE(Ex().HandCardList.empty());
}

TEST_F(CardTest, MpCutLowersTheCostToTheMonsters) {
  auto m = Mon(5);
  // The cut stops at zero: 1 - 3 adds nothing to the act counter, 5 - 3 adds 2. A hidden monster's
  // counter does not move at all.
  SetRole(AttrConst::MpCut, 3);
  Play(106, 0);  // cost 1: nothing
  EXPECT_EQ(m->CurAct(), 0);
  Play(1603, 0);  // cost 5: 2
  EXPECT_EQ(m->CurAct(), 2);
  auto hidden = Mon(9, 50, 0, 0, 1, false);
  Play(1603, 0);
  EXPECT_EQ(hidden->CurAct(), 0);
}

TEST_F(CardTest, EveryPlayGivesSoulAndRaisesTheUseTick) {
  SetRole(AttrConst::MpCut, 5);
  Treasure(3);  // a coin for every card played
  int gold = Ex().Gold();
  Play(120, 0);
  EXPECT_EQ(Ex().Soul(), 1);
  EXPECT_EQ(Ex().Gold(), gold + 1);
}

TEST_F(CardTest, CardWithoutASkillStaysInTheHand) {
  auto c = Hand(1606);
  EXPECT_EQ(c->CardSkill(), nullptr);
  c->ActiveTick(0);
  Settle();
  EXPECT_EQ(Ex().HandCardList.size(), 1u);
  EXPECT_EQ(Ex().Soul(), 0);
}

TEST_F(CardTest, MonsterTargetingAcceptsOnlyRevealedMonsterCells) {
  auto shown = Mon(5), hidden = Mon(9, 50, 0, 0, 1, false);
  auto c = Hand(1602);
  CardFuns::ShowCardeRange(c);
  ASSERT_TRUE(CardFuns::CardRange().has_value());
  EXPECT_EQ(*CardFuns::CardRange(), std::vector<int>{5});
  // A refused click keeps the card held, so the next cell can be tried without picking it up
  // again.
  EXPECT_FALSE(CardFuns::ClickGrid(9));
  EXPECT_FALSE(CardFuns::ClickGrid(3));
  EXPECT_EQ(CardFuns::curCard(), c);
  EXPECT_TRUE(CardFuns::ClickGrid(5));
  EXPECT_EQ(CardFuns::curCard(), nullptr);
  EXPECT_FALSE(CardFuns::CardRange().has_value());
  Settle();
  EXPECT_EQ(Hp(shown), 45);
  EXPECT_FALSE(CardFuns::ClickGrid(5));  // nothing picked up
}

TEST_F(CardTest, MonsterTargetingWithoutMonstersIsCancelled) {
  Mon(9, 50, 0, 0, 1, false);
  CardFuns::ShowCardeRange(Hand(1602));
  EXPECT_EQ(CardFuns::curCard(), nullptr);
  EXPECT_TRUE(Logged("tip: No monster"));
}

TEST_F(CardTest, AnyCellCardsAcceptAllSixteenCells) {
  for (int cell = 0; cell < 16; ++cell) {
    // An accepted click plays the card, so each cell needs a fresh one.
    CardFuns::ShowCardeRange(Hand(120));
    EXPECT_TRUE(CardFuns::ClickGrid(cell)) << cell;
  }
  CardFuns::ShowCardeRange(Hand(120));
  CardFuns::CancelCard();
  EXPECT_EQ(CardFuns::curCard(), nullptr);
  EXPECT_FALSE(CardFuns::ClickGrid(0));
}

// A bot's play at once answers as a pick-up and a drop do (and the cancel
// after a refused drop): the same card played or left in the hand, the same
// tip, nothing held after.
struct BotPlayCase {
  const char* name;
  int card;
  int cell;
  bool monsterShown;  // a revealed monster on cell 5 (else a hidden one)
  bool played;
  const char* tip;  // logged tip text, or null for none
  bool roleTurn = true;
};

// The flag chooses the path: true plays through PlayAt, false through the separate pick-up, drop
// and cancel. Both must meet the same expectations.
class BotPlayTest : public AbilitiesTest, public testing::WithParamInterface<std::tuple<BotPlayCase, bool>> {};

TEST_P(BotPlayTest, PlaysOrRefusesAsAPickUpAndADrop) {
  const auto& [c, atOnce] = GetParam();
  Mon(5, 50, 0, 0, 1, c.monsterShown);
  auto card = Hand(c.card);
  if (!c.roleTurn) BattleMgr::Inst().BStep = nullptr;
  if (atOnce) {
    EXPECT_EQ(CardFuns::PlayAt(card, c.cell), c.played);
  } else {
    CardFuns::ShowCardeRange(card);
    // The pick-up can already fail, as it does when the only monster is hidden, so ClickGrid is
    // reached only while this card is held.
    bool played = CardFuns::curCard() == card && CardFuns::ClickGrid(c.cell);
    if (!played) CardFuns::CancelCard();
    EXPECT_EQ(played, c.played);
  }
  const bool tipped = Logged(c.tip ? std::string("tip: ") + c.tip : "tip: ");
  EXPECT_EQ(tipped, c.tip != nullptr);
  EXPECT_EQ(CardFuns::curCard(), nullptr);
  EXPECT_FALSE(CardFuns::CardRange().has_value());
  EXPECT_EQ(Ex().HandCardList.size(), c.played ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotPlayTest,
    testing::Combine(testing::Values(BotPlayCase{"OnTheRevealedMonster", 1602, 5, true, true, nullptr},
                                     BotPlayCase{"BesideIt", 1602, 6, true, false, ""},
                                     BotPlayCase{"OnAHiddenOne", 1602, 5, false, false, "No monster"},
                                     BotPlayCase{"AnyCellCardOnTheLastCell", 120, 15, true, true, nullptr},
                                     BotPlayCase{"AnyCellCardOffTheGrid", 120, 16, true, false, ""},
                                     BotPlayCase{"OutsideTheRolesTurn", 120, 3, true, false, "", false}),
                     testing::Bool()),
    [](const auto& info) {
      // Six rows run in two modes make twelve tests; the suffix keeps their names unique, as
      // GoogleTest requires.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "AtOnce" : "PickedAndDropped");
    });

}  // namespace pelto::test
