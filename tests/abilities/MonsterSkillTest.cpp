/*
 * Runs monster skills through battle ticks, card plays and monster attacks, then compares the
 * numbers left on the units. The usual path is to place monsters with Mon, attach a skill with
 * Give, raise the event, and read the attributes back. A skill has to be given before the event it
 * should answer. Two tables feed the parameterized suites, one for passives at a round start and
 * one for attack templates, while the plain tests cover several monsters or several events in a
 * row.
 */
#include <functional>

#include "AbilitiesTestBase.h"
#include "abilities/BuffCreater.h"
#include "platform/WorldPtr.h"
#include "units/RoleUtils.h"

namespace pelto::test {

// A monster on cell 5 carrying one passive skill; a round start ticks it.
struct PassiveCase {
  int skill;
  // May be empty; otherwise it runs before the skill is given, so it can change the starting
  // numbers.
  std::function<void(AbilitiesTest&, const WorldPtr<MonsterData>&)> setup;
  std::function<void(AbilitiesTest&, const WorldPtr<MonsterData>&)> check;
};

class MonsterPassives : public AbilitiesTest, public ::testing::WithParamInterface<PassiveCase> {};

TEST_P(MonsterPassives, ReactToTheRoundStart) {
  // The arguments after the cell are hit points, armour, attack and type, so armour is 1 and
  // attack 4.
  auto m = Mon(5, 40, 1, 4, 3);  // a boss: MaxAct 5
  if (GetParam().setup) GetParam().setup(*this, m);
  Give(m, GetParam().skill);
  Tick(BattleTick::Tick_RoundStart);
  GetParam().check(*this, m);
}

#define PASSIVE(id, setup, body)                                              \
  PassiveCase {                                                               \
    id, setup, [](AbilitiesTest& t, const WorldPtr<MonsterData>& m) { body; } \
  }
using MonSetup = std::function<void(AbilitiesTest&, const WorldPtr<MonsterData>&)>;
// Rows that share a skill show its limits: 5140 takes 8 soul down to 3 but 2 only to 0, and 5020
// lowers a MaxAct of 5 to 4 but leaves 2 alone. 5250 trades the two values before adding: the old
// armour 1 becomes attack 1 + 2, and the old attack 4 becomes armour 4 + 1.
INSTANTIATE_TEST_SUITE_P(
    Table, MonsterPassives,
    ::testing::Values(PASSIVE(5010, nullptr, EXPECT_EQ(t.Hp(m), 35)), PASSIVE(5020, nullptr, EXPECT_EQ(m->MaxAct(), 4)),
                      PASSIVE(5020, MonSetup([](auto&, auto& m) { m->SetMaxAct(2); }), EXPECT_EQ(m->MaxAct(), 2)),
                      PASSIVE(5030, nullptr, EXPECT_EQ(t.Atk(m), 6)), PASSIVE(5130, nullptr, EXPECT_EQ(m->MaxAct(), 3)),
                      PASSIVE(5140, MonSetup([](auto& t, auto&) { t.Ex().SetSoul(8); }), EXPECT_EQ(t.Ex().Soul(), 3)),
                      PASSIVE(5140, MonSetup([](auto& t, auto&) { t.Ex().SetSoul(2); }), EXPECT_EQ(t.Ex().Soul(), 0)),
                      PASSIVE(5150, MonSetup([](auto& t, auto&) { t.SetRole(AttrConst::Def, 1); }),
                              EXPECT_EQ(t.Def(t.role), 0);
                              EXPECT_EQ(t.RoleHp(), 37)),
                      PASSIVE(5210, nullptr, EXPECT_EQ(m->CurAct(), 2)),
                      PASSIVE(5230, MonSetup([](auto&, auto& m) { m->SetMaxAct(6); }), EXPECT_EQ(m->MaxAct(), 3)),
                      PASSIVE(5230, MonSetup([](auto&, auto& m) { m->SetMaxAct(3); }), EXPECT_EQ(m->MaxAct(), 3)),
                      PASSIVE(5250, nullptr, EXPECT_EQ(t.Atk(m), 1 + 2); EXPECT_EQ(t.Def(m), 4 + 1)),
                      PASSIVE(5300, nullptr, EXPECT_EQ(t.Hp(m), 40))));  // a grid skill finds no grid
#undef PASSIVE

using MonsterSkillTest = AbilitiesTest;

TEST_F(MonsterSkillTest, LayerWideSkillsReachTheOtherMonsters) {
  auto a = Mon(5, 40), b = Mon(6, 40), hidden = Mon(9, 40, 0, 0, 1, false);
  Give(a, 5100);  // shown only: attack +2, armour +1
  Give(a, 5110);  // shown only: heal 5
  Give(a, 5120);  // everyone: MaxAct - 1
  Tick(BattleTick::Tick_RoundStart);
  EXPECT_EQ(Atk(b), 2);
  EXPECT_EQ(Def(b), 1);
  EXPECT_EQ(Hp(b), 45);
  EXPECT_EQ(Atk(hidden), 0);
  EXPECT_EQ(Hp(hidden), 40);
  EXPECT_EQ(b->MaxAct(), 2);
  EXPECT_EQ(hidden->MaxAct(), 2);
  // The second tick runs the skills of a again, so the shown monsters' numbers move too. The
  // hidden one is out of reach of 5100, so its attack of 1 can come only from 5101.
  auto c = Mon(7, 40);
  Give(c, 5101);  // every monster, hidden too: attack +1
  Tick(BattleTick::Tick_RoundStart);
  EXPECT_EQ(Atk(hidden), 1);
}

TEST_F(MonsterSkillTest, HiddenMonstersIgnoreTicksAndContickOneNeedsTheOwner) {
  auto hidden = Mon(9, 40, 0, 0, 1, false);
  Give(hidden, 5010);
  Tick(BattleTick::Tick_RoundStart);
  EXPECT_EQ(Hp(hidden), 40);
  auto a = Mon(5, 40), b = Mon(6, 40);
  Give(a, 5400);  // attack + 1 when it is hit itself
  // The card hits b on cell 6, so the hit does not belong to a and its attack stays 0.
  Play(106, 6);
  EXPECT_EQ(Atk(a), 0);
  Play(106, 5);
  EXPECT_EQ(Atk(a), 1);
}

TEST_F(MonsterSkillTest, CardCountingMonsterSkills) {
  auto a = Mon(5), b = Mon(6);
  Give(a, 5190);  // attack cards: act + 2
  Give(b, 5200);  // every 2nd card: attack + 1
  Play(106, 0);
  EXPECT_EQ(a->CurAct(), 1 + 2);
  Play(1604, 0);
  EXPECT_EQ(a->CurAct(), 3 + 1);
  EXPECT_EQ(Atk(b), 1);
}

TEST_F(MonsterSkillTest, HurtByAnotherUnit) {
  auto a = Mon(5, 40), b = Mon(6, 40);
  // Raised from the default 3, so that the drop by 1 below reads as 4 and two cards do not fill
  // the action counter.
  a->SetMaxAct(5);
  Give(a, 5240);
  Play(106, 5);  // its own hit: nothing
  EXPECT_EQ(Hp(a), 35);
  Play(106, 6);
  EXPECT_EQ(Hp(a), 34);
  EXPECT_EQ(Atk(a), -1);
  EXPECT_EQ(a->MaxAct(), 4);
}

TEST_F(MonsterSkillTest, SummonFillsFreeCellsUpToItsCount) {
  auto owner = Mon(0, 40);
  for (int cell = 1; cell < 15; ++cell) Mon(cell, 40, 0, 0, 2);  // hard ones do not count
  Give(owner, 5220);
  // Cells 0 to 14 are taken, so only 15 is free. The skill wants 3 ordinary monsters and counts
  // its owner as one, which leaves 2 to summon, but the free cell limits it to 1.
  Tick(BattleTick::Tick_RoundStart);
  ASSERT_EQ(Bdata().MonList.size(), 16u);  // d = 3 - 1, one free cell
  EXPECT_EQ(Bdata().MonList.back()->PosIndex, 15);
  EXPECT_EQ(Bdata().MonList.back()->Temp()->level, 1);
  Tick(BattleTick::Tick_RoundStart);  // no free cell left
  EXPECT_EQ(Bdata().MonList.size(), 16u);
}

TEST_F(MonsterSkillTest, AttackRaisesTheAttackTickWithItsDamage) {
  auto m = Mon(5, 40, 0, 5);
  auto bleed = BuffCreater::Inst().CreateBuff(15);  // bleeds on every attack tick
  bleed->AddBuff(role, 2, {});
  // An attack spends MaxAct from the counter, so the counter is filled first.
  m->SetCurAct(m->MaxAct());
  m->MonAttack();
  Settle();
  EXPECT_EQ(RoleHp(), 40 - 5 - 2);
  EXPECT_EQ(bleed->Times(), 1);
}

// The attack templates through the monster's real attack action.
struct AttackCase {
  int skill;
  int atk, def, curAct, roleDef;
  int roleHp, monHp;
};

class MonsterAttacks : public AbilitiesTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(MonsterAttacks, HitTheRole) {
  const AttackCase& c = GetParam();
  auto m = Mon(5, 40, c.def, c.atk);
  m->AttackSkill = SkillCreater::Inst().CreateSkill(c.skill, false);
  // Replaces the attack the monster was built with and binds the new one to m, so that MonAttack
  // runs the template of this row.
  m->AttackSkill->Init(m, 3, 1, false);
  SetRole(AttrConst::Def, c.roleDef);
  m->SetCurAct(c.curAct);
  m->MonAttack();
  Settle();
  EXPECT_EQ(RoleHp(), c.roleHp) << c.skill;
  EXPECT_EQ(Hp(m), c.monHp) << c.skill;
  EXPECT_EQ(m->CurAct(), c.curAct - m->MaxAct());
}

// The role and the monster both start at 40. For 9003 the damage is 5 + 2 = 7, leaving 33, and the
// counter goes from 4 to 1 because the surplus over MaxAct is kept. For 9002 the hit of 6 heals 3,
// which lifts the monster to 43, above the number it was placed with.
INSTANTIATE_TEST_SUITE_P(Templates, MonsterAttacks,
                         ::testing::Values(AttackCase{9001, 5, 0, 3, 0, 35, 40},    // plain
                                           AttackCase{9002, 6, 0, 3, 0, 34, 43},    // heals half its attack
                                           AttackCase{9006, 6, 0, 3, 0, 34, 41},    // at least 1
                                           AttackCase{9003, 5, 0, 4, 0, 33, 40},    // + 4 x 50 %
                                           AttackCase{9004, 5, 3, 3, 0, 32, 40},    // + its armour
                                           AttackCase{9005, 10, 0, 3, 4, 28, 40},   // (10 - 4) doubled, then armour
                                           AttackCase{9005, 3, 0, 3, 4, 40, 40}));  // armour covers it

}  // namespace pelto::test
