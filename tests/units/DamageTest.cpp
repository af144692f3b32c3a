/*
 * Covers the path of a damage record, from its making in DmgUtil to its effect on the unit that
 * receives it through OnHit. A record carries a signed number, a type, an effect and the uid of
 * its source: negative numbers hurt, positive ones heal or add armour. The type decides whether
 * armour absorbs the blow, while the effect can cancel it or keep it from being answered.
 * Counter-attacks are not applied at once but queued as actions on the battle's timeline, where
 * the tests look for them.
 */
#include "UnitsTestBase.h"
#include "actions/UnitHitAction.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"
#include "units/UnitConst.h"

namespace pelto::test {
namespace {

class DamageTest : public UnitsTest {
 protected:
  // Builds a visible unit with 100 maximum hp. The values are set silently and unclamped, and a
  // miss chance of 0 keeps the outcome fixed unless a test asks for another.
  WorldPtr<BattleUnitData> Unit(int hp, int def, int miss = 0) {
    auto u = MakeWorldPtr<BattleUnitData>();
    u->Uid = "target";
    u->IsShow = true;
    u->Attr = AttrData(u->Uid);
    u->Attr.SetAttr(AttrConst::HpMax, 100, false);
    u->Attr.SetAttr(AttrConst::Hp, hp, false);
    u->Attr.SetAttr(AttrConst::Def, def, false);
    u->Attr.SetAttr(AttrConst::Miss, miss, false);
    return u;
  }
  // The hit actions queued on the attached timeline.
  std::vector<WorldPtr<UnitHitAction>> QueuedHits() {
    std::vector<WorldPtr<UnitHitAction>> out;
    // The timeline holds actions of several kinds, so the cast keeps the hits and skips the rest.
    for (auto& a : BattleMgr::Inst().ActMgr->NowActions)
      if (auto hit = std::dynamic_pointer_cast<UnitHitAction>(a)) out.push_back(hit);
    return out;
  }
};

struct HitCase {
  const char* name;
  int type, num, def, hp;
  int expectDef, expectHp;
};

TEST_F(DamageTest, RecordsApplyByTypeWithArmourFirstForPhysical) {
  // Armour is spent before hp: a blow of -12 on 8 armour leaves 4 points, so hp goes from 50 to
  // 46. Magic and true damage go straight to hp, and a heal of 70 stops at the maximum of 100.
  const HitCase cases[] = {
      {"phys within armour", DmgConst::Type_phy, -5, 8, 50, 3, 50},
      {"phys equal to armour", DmgConst::Type_phy, -8, 8, 50, 0, 50},
      {"phys past armour", DmgConst::Type_phy, -12, 8, 50, 0, 46},
      {"phys without armour", DmgConst::Type_phy, -7, 0, 50, 0, 43},
      {"phys kills", DmgConst::Type_phy, -60, 5, 50, 0, 0},
      {"magic ignores armour", DmgConst::Type_magic, -7, 8, 50, 8, 43},
      {"true ignores armour", DmgConst::Type_true, -7, 8, 50, 8, 43},
      {"heal capped at max", DmgConst::Type_RecvHp, 70, 8, 50, 8, 100},
      {"armour gain", DmgConst::Type_Def, 4, 8, 50, 12, 50},
      {"unknown type", 7, -9, 8, 50, 8, 50},
  };
  for (const auto& c : cases) {
    // A fresh unit per case keeps spent armour or death from leaking into the next one.
    auto u = Unit(c.hp, c.def);
    u->OnHit(MakeWorldPtr<Damage>(c.num, c.type, DmgConst::Effect_Normal));
    EXPECT_EQ(u->Attr.GetAttr(AttrConst::Def), c.expectDef) << c.name;
    EXPECT_EQ(u->Attr.GetAttr(AttrConst::Hp), c.expectHp) << c.name;
    // In this table hp 0 and death coincide: -60 on 5 armour leaves 55 points, more than the 50
    // hp.
    EXPECT_EQ(u->Attr.IsDead, c.expectHp == 0) << c.name;
  }
}

TEST_F(DamageTest, MissChanceOfHundredMissesEveryRecordAndZeroNone) {
  for (int type :
       {DmgConst::Type_phy, DmgConst::Type_magic, DmgConst::Type_true, DmgConst::Type_RecvHp, DmgConst::Type_Def}) {
    // The miss is rolled at random, so the two ends of the range are tried repeatedly; a single
    // pass could hide an off-by-one in the comparison.
    for (int i = 0; i < 20; ++i) {
      auto sure = Unit(50, 8, 100);
      // Heals and armour gains take positive numbers, blows negative ones. Even the helpful
      // records can miss.
      auto dmg = MakeWorldPtr<Damage>(type == DmgConst::Type_RecvHp || type == DmgConst::Type_Def ? 5 : -5, type,
                                      DmgConst::Effect_Normal);
      sure->OnHit(dmg);
      // OnHit writes the miss into the record it was given, so whoever holds the record can read
      // the outcome.
      EXPECT_EQ(dmg->Effect, DmgConst::Effect_Miss);
      EXPECT_EQ(sure->Attr.GetAttr(AttrConst::Hp), 50);
      EXPECT_EQ(sure->Attr.GetAttr(AttrConst::Def), 8);

      auto never = Unit(50, 0, 0);
      auto blow = MakeWorldPtr<Damage>(-5, DmgConst::Type_phy, DmgConst::Effect_Normal);
      never->OnHit(blow);
      EXPECT_EQ(blow->Effect, DmgConst::Effect_Normal);
      EXPECT_EQ(never->Attr.GetAttr(AttrConst::Hp), 45);
    }
  }
}

TEST_F(DamageTest, ARecordMarkedMissBeforehandChangesNothing) {
  auto u = Unit(50, 0);
  // The target's own miss chance is 0, so the mark on the record alone stops the damage.
  u->OnHit(MakeWorldPtr<Damage>(-5, DmgConst::Type_true, DmgConst::Effect_Miss));
  EXPECT_EQ(u->Attr.GetAttr(AttrConst::Hp), 50);
}

TEST_F(DamageTest, ADeadUnitIgnoresRecordsUntilReborn) {
  auto u = Unit(5, 0);
  u->OnHit(MakeWorldPtr<Damage>(-10, DmgConst::Type_true, DmgConst::Effect_Normal));
  ASSERT_TRUE(u->Attr.IsDead);
  // A heal does not bring a dead unit back: hp stays 0 rather than becoming 30.
  u->OnHit(MakeWorldPtr<Damage>(30, DmgConst::Type_RecvHp, DmgConst::Effect_Normal));
  EXPECT_EQ(u->Attr.GetAttr(AttrConst::Hp), 0);
  u->Attr.Reborn();
  u->OnHit(MakeWorldPtr<Damage>(-30, DmgConst::Type_true, DmgConst::Effect_Normal));
  // Reborn fills hp to 100, and the blow of 30 then lands, leaving 70.
  EXPECT_EQ(u->Attr.GetAttr(AttrConst::Hp), 70);
}

struct DmgCase {
  const char* name;
  int atk, num, type, effect;
  bool addatk;
  int expect;
};

TEST_F(DamageTest, GetDmgAddsTheSourceAttackToBlowsOnly) {
  // The attack is subtracted from the negative number: -2 - 3 = -5. With attack -10 the sum would
  // be +8 and heal the target, so the result is held at -1 or lower.
  const DmgCase cases[] = {
      {"attack added", 3, -2, DmgConst::Type_phy, DmgConst::Effect_Normal, true, -5},
      {"at least one point", -10, -2, DmgConst::Type_phy, DmgConst::Effect_Normal, true, -1},
      {"zero base still hurts", 0, 0, DmgConst::Type_phy, DmgConst::Effect_Normal, true, -1},
      {"addatk off", 3, -2, DmgConst::Type_phy, DmgConst::Effect_Normal, false, -2},
      {"bleed never adds", 3, -2, DmgConst::Type_phy, DmgConst::Effect_Blood, true, -2},
      {"toxin adds", 3, -2, DmgConst::Type_magic, DmgConst::Effect_Toxin, true, -5},
      {"heal unchanged", 3, 5, DmgConst::Type_RecvHp, DmgConst::Effect_Normal, true, 5},
      {"armour unchanged", 3, 4, DmgConst::Type_Def, DmgConst::Effect_Normal, true, 4},
  };
  for (const auto& c : cases) {
    auto src = Unit(50, 0);
    src->Uid = "src";
    src->Attr.SetAttr(AttrConst::Atk, c.atk, false);
    auto dmg = DmgUtil::GetDmg(src, c.num, c.type, c.effect, c.addatk);
    EXPECT_EQ(dmg->Num, c.expect) << c.name;
    EXPECT_EQ(dmg->Type, c.type) << c.name;
    EXPECT_EQ(dmg->Effect, c.effect) << c.name;
    EXPECT_EQ(dmg->Source, "src") << c.name;
  }
  // Without a source there is no attack to add, even with addatk on, and the source uid stays
  // empty.
  auto none = DmgUtil::GetDmg(nullptr, -2, DmgConst::Type_phy, DmgConst::Effect_Normal, true);
  EXPECT_EQ(none->Num, -2);
  EXPECT_EQ(none->Source, "");
}

TEST_F(DamageTest, AttackDamageIsMinusAttackAndRollsTheTargetsMiss) {
  auto mon = Unit(50, 0);
  mon->Uid = "mon";
  mon->Attr.SetAttr(AttrConst::Atk, 0, false);
  auto zero = DmgUtil::GetAttackDamage(mon, Unit(50, 0));
  // Unlike GetDmg with addatk, an attack of 0 gives 0 here and is not raised to a one-point blow.
  EXPECT_EQ(zero->Num, 0);
  EXPECT_EQ(zero->Type, DmgConst::Type_phy);
  EXPECT_EQ(zero->Source, "mon");
  mon->Attr.SetAttr(AttrConst::Atk, 4, false);
  EXPECT_EQ(DmgUtil::GetAttackDamage(mon, Unit(50, 0))->Num, -4);
  // The target's miss is rolled while the record is being made, before OnHit sees it.
  EXPECT_EQ(DmgUtil::GetAttackDamage(mon, Unit(50, 0, 100))->Effect, DmgConst::Effect_Miss);
  EXPECT_EQ(DmgUtil::GetAttackDamage(mon, Unit(50, 0, 0))->Effect, DmgConst::Effect_Normal);
}

class CounterAttackTest : public DamageTest {
 protected:
  void SetUp() override {
    DamageTest::SetUp();
    role = NewRun();
    AttachBattle();
    mon = MakeWorldPtr<MonsterData>();
    mon->Create(1, 1);
    mon->SetPos(0);
    // A blow names its attacker by uid, so the monster has to be in the battle's list for the
    // counter to find it.
    BattleMgr::Inst().Bdata->MonList.push_back(mon);
    role->Attr.SetAttr(AttrConst::HitAttack, 2, false);
    role->Attr.SetAttr(AttrConst::Atk, 1, false);
    // Drops whatever the setup queued, so that QueuedHits reports hits from the test's own blows.
    BattleMgr::Inst().ActMgr->NowActions.clear();
  }
  WorldPtr<RoleData> role;
  WorldPtr<MonsterData> mon;
};

TEST_F(CounterAttackTest, APhysicalBlowFromAMonsterIsHitBack) {
  role->OnHit(MakeWorldPtr<Damage>(-1, DmgConst::Type_phy, DmgConst::Effect_Normal));  // no source
  EXPECT_TRUE(QueuedHits().empty());

  auto blow = DmgUtil::GetDmg(mon, -1, DmgConst::Type_phy, DmgConst::Effect_Normal, false);
  role->OnHit(blow);
  auto hits = QueuedHits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->Unit, mon);
  EXPECT_EQ(hits[0]->Dmg->Num, -3);  // -(HitAttack 2) - Atk 1
  EXPECT_EQ(hits[0]->Dmg->Type, DmgConst::Type_phy);
  // This effect does not provoke a counter itself, as the next test shows, so two units that hit
  // back cannot go on answering each other.
  EXPECT_EQ(hits[0]->Dmg->Effect, DmgConst::Effect_HitAttack);
  EXPECT_EQ(hits[0]->Dmg->Source, role->Uid);
}

TEST_F(CounterAttackTest, OnlyPlainPhysicalBlowsProvokeIt) {
  struct Case {
    int type, effect;
    bool counters;
  } cases[] = {
      {DmgConst::Type_phy, DmgConst::Effect_Crit, true},
      {DmgConst::Type_phy, DmgConst::Effect_Miss, true},  // a miss still provokes it
      {DmgConst::Type_phy, DmgConst::Effect_HitAttack, false},
      {DmgConst::Type_phy, DmgConst::Effect_Blood, false},
      {DmgConst::Type_magic, DmgConst::Effect_Normal, false},
      {DmgConst::Type_true, DmgConst::Effect_Normal, false},
  };
  for (const auto& c : cases) {
    // The role and the timeline are shared by the cases, so hits queued by an earlier case must go
    // first.
    BattleMgr::Inst().ActMgr->NowActions.clear();
    auto dmg = MakeWorldPtr<Damage>(-1, c.type, c.effect);
    dmg->Source = mon->Uid;
    role->OnHit(dmg);
    EXPECT_EQ(QueuedHits().size(), c.counters ? 1u : 0u) << c.type << "/" << c.effect;
  }
}

TEST_F(CounterAttackTest, AHiddenMonsterIsRevealedByABlowButNotByAHeal) {
  // The cells must be closed before SetPos, which decides from them whether the monster is shown.
  BattleMgr::Inst().Bdata->CloseList = {5, 6};
  auto hidden = MakeWorldPtr<MonsterData>();
  hidden->Create(1, 1);
  hidden->SetPos(5);
  ASSERT_FALSE(hidden->IsShow);
  hidden->OnHit(MakeWorldPtr<Damage>(2, DmgConst::Type_RecvHp, DmgConst::Effect_Normal));
  EXPECT_FALSE(hidden->IsShow);
  EXPECT_TRUE(BattleMgr::Inst().Bdata->IsClosed(5));
  // The blow both shows the monster and opens its cell, whereas the heal before it did neither.
  hidden->OnHit(MakeWorldPtr<Damage>(-1, DmgConst::Type_true, DmgConst::Effect_Normal));
  EXPECT_TRUE(hidden->IsShow);
  EXPECT_FALSE(BattleMgr::Inst().Bdata->IsClosed(5));
}

}  // namespace
}  // namespace pelto::test
