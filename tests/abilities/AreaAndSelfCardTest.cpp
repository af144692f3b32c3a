/*
 * Plays cards on a small board or on the role alone and compares the numbers left behind with
 * expected ones. Two parameterised suites carry the tables: one maps an area card to the hit
 * points of the cells it should reach, the other pairs a self-targeted card with a setup and a
 * check. The single tests cover random picks, group effects, and cards that fail or queue a pause.
 * Play runs the timeline until idle, so the checks after it read settled values; a skill called
 * directly needs its own Settle.
 */
#include <functional>
#include <map>

#include "AbilitiesTestBase.h"
#include "abilities/BuffConst.h"
#include "platform/WorldPtr.h"

namespace pelto::test {

// The board of the area cases: the target on 5 with 4 and 6 beside it, 1 above
// and a hidden 9 below, 7 further along the row and 13 further down the column.
class AreaCards : public AbilitiesTest, public ::testing::WithParamInterface<std::pair<int, std::map<int, int>>> {};

TEST_P(AreaCards, HitTheirCells) {
  auto [card, want] = GetParam();
  std::map<int, WorldPtr<MonsterData>> board;
  for (int cell : {1, 4, 5, 6, 7, 13}) board[cell] = Mon(cell);
  // Placed hidden: card 119 must reach it, while card 115 must leave it at 50.
  board[9] = Mon(9, 50, 0, 0, 1, false);
  role->Attr.SetAttr(AttrConst::Atk, 2, false);
  Play(card, 5);
  for (auto& [cell, m] : board) {
    // A cell missing from the map must keep its starting 50, so the table also checks which cells
    // are spared.
    int expect = want.count(cell) ? want.at(cell) : 50;
    EXPECT_EQ(Hp(m), expect) << "card " << card << " cell " << cell;
  }
}

// The role's attack is 2 in these rows. Card 178 counts the six shown monsters and not the hidden
// one: 2 + 6/2 x 3 = 11, and the attack makes it 13, so 50 falls to 37.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AreaCards,
    ::testing::Values(
        std::pair{115, std::map<int, int>{{1, 44}, {4, 44}, {5, 44}, {6, 44}, {7, 44}, {13, 44}}},  // shown, +atk
        std::pair{119, std::map<int, int>{{1, 44}, {4, 44}, {5, 44}, {6, 44}, {9, 44}}},            // cross, hidden too
        std::pair{133, std::map<int, int>{{5, 43}, {1, 45}}},                                       // and above it
        std::pair{136, std::map<int, int>{{5, 43}, {4, 45}, {6, 45}, {7, 45}}},                     // and its row
        std::pair{178, std::map<int, int>{{1, 37}, {4, 37}, {5, 37}, {6, 37}, {7, 37}, {13, 37}}},  // 2 + 6/2 x 3
        std::pair{190, std::map<int, int>{{1, 46}, {4, 46}, {5, 46}, {6, 46}, {7, 46}, {13, 46}}}));  // bare

using AreaCardTest = AbilitiesTest;

TEST_F(AreaCardTest, RandomPickHitsAtMostItsCountAndAllWhenFewer) {
  std::vector<WorldPtr<MonsterData>> ms;
  for (int cell : {1, 2, 3}) ms.push_back(Mon(cell));
  Play(116, 0);  // 2 of 3 take 5
  int hit = 0;
  // A monster hit twice would stand at 40 and not be counted, so 2 also means two different
  // targets.
  for (auto& m : ms) hit += Hp(m) == 45;
  EXPECT_EQ(hit, 2);
  // Removes the monsters on 3 and 2, leaving only the one on 1 to pick.
  Bdata().MonList.pop_back();
  Bdata().MonList.pop_back();
  Play(116, 0);  // one left: it is hit whatever it took before
  // It stood at 50 or 45 after the first play, so 5 more leave 45 or 40.
  EXPECT_LE(Hp(ms[0]), 45);
  Bdata().MonList.clear();
  Play(116, 0);  // nobody: nothing breaks
  SUCCEED();
}

TEST_F(AreaCardTest, GroupEffectsOnRevealedMonsters) {
  auto a = Mon(1), b = Mon(2, 20), hidden = Mon(3, 5, 0, 0, 1, false);
  Play(127, 0);  // type 12 with +3: armour for all shown
  EXPECT_EQ(Def(a), 3);
  EXPECT_EQ(Def(b), 3);
  EXPECT_EQ(Def(hidden), 0);
  // The hidden monster has the fewest hit points, 5, so a choice by hit points alone would take
  // it. The heal of 5 must go to b, from 20 to 25.
  Play(126, 0);  // the weakest shown is healed; the hidden one is never chosen
  EXPECT_EQ(Hp(b), 25);
  EXPECT_EQ(Hp(hidden), 5);
  Play(125, 0);  // round attribute buff: attack +2 while it lasts
  EXPECT_EQ(Atk(a), 2);
  EXPECT_EQ(Atk(hidden), 0);
  Play(174, 0);
  EXPECT_EQ(a->GetBuffById(BuffConst::Toxin)->Times(), 2);
  // The events gather from the start of the test, so this count covers all four plays so far;
  // adding toxin raises none.
  EXPECT_EQ(Count("TickBuff"), 2);  // the two attribute buffs' AddTick only
  role->Attr.SetAttr(AttrConst::Hp, 20, false);
  Play(118, 0);  // 3 x (2 shown / 2)
  EXPECT_EQ(RoleHp(), 23);
}

TEST_F(AreaCardTest, HealOnNoRevealedMonsterFails) {
  Mon(3, 5, 0, 0, 1, false);
  auto c = CardData::CreateById(126);
  // A hidden monster is on the board, yet the skill must find nobody to heal. It is called
  // directly because Play returns the card, not the skill's result.
  EXPECT_FALSE(c->CardSkill()->TickResult(nullptr, 0));
}

// Self-targeted cards: the role's numbers after one play.
struct SelfCase {
  int card;
  // May be null; otherwise it runs just before the card is played.
  std::function<void(AbilitiesTest&)> setup;
  std::function<void(AbilitiesTest&)> check;
};

class SelfCards : public AbilitiesTest, public ::testing::WithParamInterface<SelfCase> {};

TEST_P(SelfCards, ChangeTheRole) {
  // Starting at 30 lets both healing and loss show. The setup comes after this and may replace it,
  // as the cases of card 173 do with 20 and 40.
  SetRole(AttrConst::Hp, 30);
  if (GetParam().setup) GetParam().setup(*this);
  Play(GetParam().card, 0);
  GetParam().check(*this);
}

// The check becomes a lambda without captures, so it sees only t. Several statements may be joined
// by semicolons, but a comma outside parentheses would split the macro argument; those inside a
// call, as in Deck({106, 106, 106}), are fine.
#define SELF(card, setup, body)                 \
  SelfCase {                                    \
    card, setup, [](AbilitiesTest& t) { body; } \
  }
INSTANTIATE_TEST_SUITE_P(
    Effects, SelfCards,
    ::testing::Values(SELF(101, nullptr, EXPECT_EQ(t.RoleHp(), 36)),
                      SELF(102, nullptr, EXPECT_EQ(t.Atk(t.role), 4); EXPECT_EQ(t.role->GetBuffById(3)->Times(), 2)),
                      SELF(103, nullptr, EXPECT_EQ(t.Atk(t.role), 2)), SELF(104, nullptr, EXPECT_EQ(t.Def(t.role), 5)),
                      SELF(105, nullptr, EXPECT_EQ(t.Ex().Gold(), 57)), SELF(111, nullptr, EXPECT_EQ(t.Atk(t.role), 3)),
                      SELF(
                          144,
                          [](AbilitiesTest& t) {
                            // Two of the three cards reach the hand, so the draw ends at the
                            // card's count and not with the pile.
                            t.Deck({106, 106, 106});
                          },
                          EXPECT_EQ(t.Def(t.role), 5);
                          EXPECT_EQ(t.Ex().HandCardList.size(), 2u)),
                      SELF(
                          145,
                          [](AbilitiesTest& t) {
                            // With the played card the hand holds four; playing it and discarding
                            // two leaves one.
                            t.Hand(106);
                            t.Hand(106);
                            t.Hand(106);
                          },
                          EXPECT_EQ(t.Def(t.role), 5);
                          EXPECT_EQ(t.Ex().HandCardList.size(), 1u)),
                      SELF(
                          146,
                          [](AbilitiesTest& t) {
                            t.Hand(1604);
                            t.Hand(1604);
                            t.Hand(106);
                          },
                          EXPECT_EQ(t.Def(t.role), 8)),
                      SELF(
                          147, [](AbilitiesTest& t) { t.SetRole(AttrConst::Def, 4); }, EXPECT_EQ(t.Def(t.role), 8)),
                      SELF(149, nullptr, EXPECT_EQ(t.RoleHp(), 27); EXPECT_EQ(t.Def(t.role), 8)),
                      SELF(154, nullptr, EXPECT_EQ(t.Ex().Soul(), 7)),
                      SELF(155, nullptr, EXPECT_EQ(t.RoleHp(), 27); EXPECT_EQ(t.Ex().Soul(), 7)),
                      SELF(
                          156,
                          [](AbilitiesTest& t) {
                            t.Deck({106, 106, 106});
                          },
                          EXPECT_EQ(t.Ex().HandCardList.size(), 2u)),
                      SELF(165, nullptr, EXPECT_EQ(t.Atk(t.role), -4)),
                      SELF(166, nullptr, EXPECT_EQ(t.Ex().CardGetNum, 8 + 1)),
                      SELF(171, nullptr, EXPECT_EQ(t.Ex().SoulMax(), 45)),
                      SELF(
                          171, [](AbilitiesTest& t) { t.Ex().SetSoulMax(12); }, EXPECT_EQ(t.Ex().SoulMax(), 10)),
                      SELF(172, nullptr, EXPECT_EQ(t.Ex().IsMustRemoveCard, 1)),
                      SELF(
                          173, [](AbilitiesTest& t) { t.SetRole(AttrConst::Hp, 20); }, EXPECT_EQ(t.Atk(t.role), 5)),
                      SELF(
                          173, [](AbilitiesTest& t) { t.SetRole(AttrConst::Hp, 40); }, EXPECT_EQ(t.Atk(t.role), 0);
                          EXPECT_TRUE(t.role->BuffList.empty())),
                      SELF(175, nullptr, EXPECT_EQ(t.Ex().ShopRateAdd, 25)),
                      SELF(191, nullptr, EXPECT_EQ(t.Ex().SoulMax(), 60); EXPECT_EQ(t.Ex().UseCardSoul, 2))));
#undef SELF

using SelfCardTest = AbilitiesTest;

TEST_F(SelfCardTest, DiscardingFromAnEmptyHandFailsButKeepsTheArmour) {
  auto c = Hand(145);
  // Takes out the card itself too, so the skill finds nothing to discard.
  Ex().HandCardList.clear();
  // A false result does not mean nothing happened: the armour is still given.
  EXPECT_FALSE(c->CardSkill()->TickResult(nullptr, 0));
  // Play is not used here, so the timeline has to be run before the armour is read.
  Settle();
  EXPECT_EQ(Def(role), 5);
}

TEST_F(SelfCardTest, PausesQueueAnEmptyLineAction) {
  for (int card : {121, 122}) {
    Play(card, 0);
    // Logged takes the captured lines away as it reads them, so each check sees only what was
    // written since the one before.
    EXPECT_TRUE(Logged("NoneAction Create")) << card;
  }
  Play(120, 0);
  EXPECT_FALSE(Logged("NoneAction Create"));
  auto plain = Mon(5);
  Play(123, 5);
  EXPECT_FALSE(Logged("NoneAction Create"));  // a target without skills
  // The passive skill is all that differs between the two plays of card 123, and it is what makes
  // the pause appear.
  Give(plain, 5030);
  Play(123, 5);
  EXPECT_TRUE(Logged("NoneAction Create"));
}

}  // namespace pelto::test
