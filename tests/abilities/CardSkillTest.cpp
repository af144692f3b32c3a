/*
 * Plays cards at monsters on chosen cells and checks the target, the role, the hand and the soul
 * afterwards. The parameterised suite holds damage formulas, each against a target that starts
 * with 50 hit points, no armour and 3 attack unless the row's setup changes it. The tests after it
 * cover what those two numbers cannot show: healing, draws, discards, act counters, toxin and
 * bleed. Where one test plays several cards, later checks build on what earlier plays left, so
 * their order matters.
 */
#include <functional>

#include "AbilitiesTestBase.h"
#include "abilities/BuffConst.h"
#include "abilities/SkillUtils.h"
#include "platform/WorldPtr.h"

namespace pelto::test {

using CardSkillTest = AbilitiesTest;

// One targeted card on the monster at cell 5; the other cells hold what the
// case sets up.
struct TargetCase {
  int card;
  // May be null; otherwise it runs after the target is placed and before the card is played.
  std::function<void(AbilitiesTest&, const WorldPtr<MonsterData>&)> setup;
  int hp;   // the target's hit points afterwards
  int def;  // and its armour
};

class TargetCards : public CardSkillTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetCards, DealTheirFormula) {
  const TargetCase& c = GetParam();
  auto target = Mon(5, 50, 0, 3);
  if (c.setup) c.setup(*this, target);
  Play(c.card, 5);
  EXPECT_EQ(Hp(target), c.hp) << "card " << c.card;
  EXPECT_EQ(Def(target), c.def) << "card " << c.card;
}

namespace {
// Takes the unused monster so that it matches the setup signature and can be named in a row
// directly; Armour needs a number as well and is called from a lambda.
void RoleAtk1(AbilitiesTest& t, const WorldPtr<MonsterData>&) { t.role->Attr.SetAttr(AttrConst::Atk, 1, false); }
void Armour(AbilitiesTest&, const WorldPtr<MonsterData>& m, int def) { m->Attr.SetAttr(AttrConst::Def, def, false); }
}  // namespace

// Armour takes damage point for point before hit points do. Card 130 deals max(2, 7) = 7 against
// an armour of 2, so 5 get through, leaving 45 and no armour.
INSTANTIATE_TEST_SUITE_P(
    Formulas, TargetCards,
    ::testing::Values(TargetCase{106, RoleAtk1, 44, 0},  // phys 5, attack added
                      TargetCase{107,
                                 [](auto& t, auto& m) {
                                   // Attack 1 raises the magic 5 to 6, all of which passes the
                                   // armour: 50 - 6 = 44.
                                   RoleAtk1(t, m);
                                   Armour(t, m, 3);
                                 },
                                 44, 3},  // magic ignores armour
                      TargetCase{110, [](auto& t, auto&) { t.role->Attr.SetAttr(AttrConst::Def, 4, false); }, 46, 0},
                      TargetCase{113,
                                 [](auto& t, auto& m) {
                                   // The damage is the target's armour of 3 plus the role's attack
                                   // of 1; the armour takes 3 and a single point gets through.
                                   Armour(t, m, 3);
                                   RoleAtk1(t, m);
                                 },
                                 49, 0},                                                  // own armour + 1
                      TargetCase{130, [](auto& t, auto& m) { Armour(t, m, 2); }, 45, 0},  // max(2, 7)
                      TargetCase{140,
                                 [](auto& t, auto&) {
                                   // Only the two cards of 106 count as attack cards, so the
                                   // damage is 8.
                                   t.Hand(106);
                                   t.Hand(106);
                                   t.Hand(1604);
                                 },
                                 42, 0},  // 2 + 3 x 2 attack cards
                      TargetCase{177,
                                 [](auto& t, auto&) {
                                   // The target counts as shown too, which with this one makes
                                   // two; the hidden monster on 10 is left out.
                                   t.Mon(9);
                                   t.Mon(10, 50, 0, 0, 1, false);
                                 },
                                 42, 0},  // 2 + 3 x 2 shown
                      TargetCase{179, [](auto&, auto& m) { m->SetCurAct(2); }, 48, 0}, TargetCase{184, nullptr, 46, 0},
                      TargetCase{185, [](auto& t, auto&) { t.role->Attr.SetAttr(AttrConst::Hp, 30, false); }, 42,
                                 0},  // 2 + 10/5 x 3
                      TargetCase{186, [](auto&, auto& m) { m->Attr.SetAttr(AttrConst::Hp, 25, false); }, 22, 0},
                      TargetCase{186, [](auto&, auto& m) { m->Attr.SetAttr(AttrConst::Hp, 10, false); }, 0, 0},
                      TargetCase{188, [](auto&, auto&) { BattleMgr::Inst().Round->CurRound = 2; }, 42, 0},  // 2 + 3 x 2
                      TargetCase{112, nullptr, 44, 0}, TargetCase{117, nullptr, 45, 0}, TargetCase{132, nullptr, 45, 0},
                      TargetCase{134, nullptr, 45, 0}, TargetCase{139, nullptr, 45, 0},
                      TargetCase{135,
                                 [](auto& t, auto&) {
                                   t.Hand(106);
                                   t.Hand(144);
                                 },
                                 44, 0},  // (2 + 0) x (2 + 1), bare
                      TargetCase{142,
                                 [](auto& t, auto&) {
                                   t.Hand(106);
                                   t.Hand(1604);
                                 },
                                 45, 0},
                      TargetCase{183, [](auto&, auto& m) { SkillUtils::AddToxinBuffToMon(m, 3, true); }, 44, 0},
                      TargetCase{108, nullptr, 48, 0}));

TEST_F(CardSkillTest, SideEffectsOfTargetedCards) {
  auto m = Mon(5, 50, 0, 3);
  role->Attr.SetAttr(AttrConst::Hp, 30, false);
  Play(112, 5);
  EXPECT_EQ(RoleHp(), 27);  // true 3 on itself
  Play(117, 5);
  EXPECT_EQ(Def(role), 4);
  // Three cards on the pile, two in the hand afterwards: the draw has its own limit.
  Deck({106, 106, 106});
  Play(132, 5);
  EXPECT_EQ(Ex().HandCardList.size(), 2u);
  Play(134, 5);
  // The 27 left after card 112 plus a heal of 4.
  EXPECT_EQ(RoleHp(), 31);
  // Read just before the play, because the earlier cards have already given soul. Of the 7 gained,
  // 1 is for playing a card and 6 come from this card's effect.
  int soul = Ex().Soul();
  Play(139, 5);
  EXPECT_EQ(Ex().Soul(), soul + 1 + 6);
  Play(180, 5);
  // The target's attack was 3, so card 180 took 2 off.
  EXPECT_EQ(Atk(m), 1);
}

TEST_F(CardSkillTest, HandShapingCards) {
  Mon(5);
  Hand(106);
  Hand(144);
  Play(135, 5);
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_EQ(Ex().UsedCardList.size(), 3u);  // the two discarded and the played card
  Hand(106);
  Hand(1604);
  Play(142, 5);
  // Card 142 sends 1604, a type 2 card, out of the hand and keeps the attack card 106.
  ASSERT_EQ(Ex().HandCardList.size(), 1u);
  EXPECT_EQ(Ex().HandCardList[0]->CardId, 106);
}

TEST_F(CardSkillTest, GradeBonusOnHardAndBossMonsters) {
  // The monsters differ only in their row id, the last argument. The same card deals 5, 15 and 25
  // to them, 10 more for each step up.
  auto normal = Mon(4, 50, 0, 0, 1), hard = Mon(5, 50, 0, 0, 2), boss = Mon(6, 50, 0, 0, 3);
  for (int cell : {4, 5, 6}) Play(176, cell);
  EXPECT_EQ(Hp(normal), 45);
  EXPECT_EQ(Hp(hard), 35);
  EXPECT_EQ(Hp(boss), 25);
}

TEST_F(CardSkillTest, ActCounterCards) {
  auto m = Mon(5);
  m->SetCurAct(3);
  Play(153, 5);
  EXPECT_EQ(m->CurAct(), 2);  // 3 - 2, then the card's cost of 1
  Play(181, 5);
  EXPECT_EQ(m->MaxAct(), 3 + 3);
  auto other = Mon(6);
  other->SetCurAct(4);
  // Cell 0 holds no monster, yet the counter on cell 6 drops by 2; the play itself then moves it
  // up by 1.
  Play(152, 0);
  EXPECT_EQ(other->CurAct(), 4 - 2 + 1);
}

TEST_F(CardSkillTest, ToxinAndBleedCards) {
  auto m = Mon(5);
  // These attributes lengthen the buffs the role's cards put on: toxin 3 becomes 4, and the bleed
  // of card 157 goes from 2 to 4, while card 109 keeps its plain 2.
  role->Attr.SetAttr(AttrConst::ToxinTimes, 1, false);
  role->Attr.SetAttr(AttrConst::BloodTimes, 2, false);
  Play(108, 5);
  ASSERT_NE(m->GetBuffById(BuffConst::Toxin), nullptr);
  EXPECT_EQ(m->GetBuffById(BuffConst::Toxin)->Times(), 3 + 1);
  Play(109, 5);  // directly: no BloodTimes
  EXPECT_EQ(m->GetBuffById(BuffConst::Blood)->Times(), 2);
  // A second monster without bleed, so the times read below are this card's alone.
  auto n = Mon(6);
  Play(157, 6);
  EXPECT_EQ(n->GetBuffById(BuffConst::Blood)->Times(), 2 + 2);
}

TEST_F(CardSkillTest, ToxinIsConsumedOnlyWhenPresent) {
  auto m = Mon(5);
  // Without toxin the card deals nothing at all, not even a base amount.
  Play(183, 5);
  EXPECT_EQ(Hp(m), 50);
  Play(108, 5);  // phys 2, toxin 3
  Play(183, 5);  // 3 x 2
  EXPECT_EQ(Hp(m), 50 - 2 - 6);
  // The strike uses up the whole buff, not just one of its times.
  EXPECT_EQ(m->GetBuffById(BuffConst::Toxin), nullptr);
}

TEST_F(CardSkillTest, BleedStrikeScalesWithBleed) {
  auto m = Mon(5);
  Play(182, 5);  // 4, then bleed 3
  EXPECT_EQ(Hp(m), 46);
  ASSERT_NE(m->GetBuffById(BuffConst::Blood), nullptr);
  EXPECT_EQ(m->GetBuffById(BuffConst::Blood)->Times(), 3);
  Play(182, 5);  // 4 + 3 x 2 = 10; the hit makes it bleed 3
  EXPECT_EQ(Hp(m), 46 - 10 - 3);
  // The second play adds no new times: the bleed of 3 raised the damage, then lost one time to the
  // hit.
  EXPECT_EQ(m->GetBuffById(BuffConst::Blood)->Times(), 2);
}

TEST_F(CardSkillTest, TargetedCardOnAnEmptyCellIsSpentAndDoesNothing) {
  auto m = Mon(5);
  int soul = Ex().Soul();
  // Cell 7 is empty, so nobody is hurt. The card still goes to the used pile, gives its 1 soul and
  // moves the act counter of the monster on cell 5.
  auto c = Play(106, 7);
  EXPECT_EQ(Hp(m), 50);
  EXPECT_TRUE(Ex().HandCardList.empty());
  EXPECT_EQ(Ex().UsedCardList.back(), c);
  EXPECT_EQ(Ex().Soul(), soul + 1);
  EXPECT_EQ(m->CurAct(), 1);
}

}  // namespace pelto::test
