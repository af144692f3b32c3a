/*
 * Checks how a monster gets its numbers and skills from its table row, the layer and the run's
 * difficulty, and what it then does in battle. A run has to be started before a monster is
 * created, since creation depends on the difficulty; tests on placement, the action counter or
 * death attach a battle as well. Raising the action counter to its maximum puts the monster on the
 * round's UnActList, and MonAttack later turns that into an attack on the timeline.
 */
#include <set>

#include "UnitsTestBase.h"
#include "abilities/SkillData.h"
#include "actions/RoleGetGoldAction.h"
#include "actions/UnitAttackAction.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"

namespace pelto::test {
namespace {

class MonsterTest : public UnitsTest {
 protected:
  WorldPtr<MonsterData> Make(int id, int layer) {
    auto mon = MakeWorldPtr<MonsterData>();
    mon->Create(id, layer);
    return mon;
  }
  std::vector<int> SkillIds(const MonsterData& mon) {
    std::vector<int> ids;
    for (auto& s : mon.SkillList) ids.push_back(s->SkillId);
    return ids;
  }
};

struct GrowthCase {
  int id, layer, level;
  int hp, atk, def, maxAct;
};

// Fixture growth: monHpAdd = monAtkAdd = [10, 20, 30, 40, -80].
// Rat: grade 1, hp 10, atk 2, speed 3. Ogre: grade 2, 30/5/4. Dragon: grade 3, 50/6/5.
TEST_F(MonsterTest, GrowthFollowsGradeLayerAndDifficulty) {
  // Growth is grade * (layer - 1) * percent + 100, divided by 100, and is added to hp and attack.
  // Armour is half the grown attack: the dragon on layer 30 has 6 + 35 = 41 attack and 41 / 2 = 20
  // armour. The action maximum is speed plus difficulty, here 5 + 3 = 8.
  const GrowthCase cases[] = {
      {3, 1, 0, 51, 7, 3, 5},     // layer 1: the bracket adds one point
      {2, 3, 0, 31, 6, 3, 4},     // 2*2*10+100 = 140 -> +1
      {3, 5, 1, 53, 9, 4, 6},     // 3*4*20+100 = 340 -> +3; speed + difficulty
      {1, 11, 2, 14, 6, 3, 5},    // 1*10*30+100 = 400 -> +4
      {3, 30, 3, 85, 41, 20, 8},  // 3*29*40+100 = 3580 -> +35
      // Difficulty 4 shrinks monsters (-80): division truncates toward zero.
      {1, 3, 4, 10, 2, 1, 7},  // -60 / 100 -> 0, not -1
      {1, 4, 4, 9, 1, 0, 7},   // -140 / 100 -> -1
      {1, 6, 4, 7, -1, 0, 7},  // -300 / 100 -> -3; armour -1 / 2 -> 0
  };
  for (const auto& c : cases) {
    NewRun(1, c.level);
    auto mon = Make(c.id, c.layer);
    std::string tag = "monster " + std::to_string(c.id) + " layer " + std::to_string(c.layer);
    // The maximum is 999 for these monsters whatever their growth, so starting hp is far below it.
    EXPECT_EQ(mon->Attr.GetAttr(AttrConst::HpMax), 999) << tag;
    EXPECT_EQ(mon->Attr.GetAttr(AttrConst::Hp), c.hp) << tag;
    EXPECT_EQ(mon->Attr.GetAttr(AttrConst::Atk), c.atk) << tag;
    EXPECT_EQ(mon->Attr.GetAttr(AttrConst::Def), c.def) << tag;
    EXPECT_EQ(mon->MaxAct(), c.maxAct) << tag;
    EXPECT_EQ(mon->CurAct(), 0) << tag;
    EXPECT_EQ(mon->UnitType, 1) << tag;
    // A new monster has no cell yet, and it stays hidden until it is placed or shown.
    EXPECT_EQ(mon->PosIndex, -1) << tag;
    EXPECT_FALSE(mon->IsShow) << tag;
  }
}

TEST_F(MonsterTest, CreateSetsEachAttributeWithItsOwnEvent) {
  NewRun();
  Make(3, 1);
  EXPECT_EQ(Count("UnitAttrUpdate"), 4);
}

TEST_F(MonsterTest, PassiveSkillsAreOffsetByDifficultyAndZeroEntriesSkipped) {
  NewRun(1, 0);
  auto rat = Make(1, 1);  // skill [0, 2001]
  EXPECT_EQ(SkillIds(*rat), std::vector<int>{2001});
  ASSERT_TRUE(rat->AttackSkill);
  EXPECT_EQ(rat->AttackSkill->SkillId, 9001);
  EXPECT_EQ(rat->AttackSkill->Source, 3);
  EXPECT_EQ(rat->AttackSkill->SourceId, 1);
  EXPECT_EQ(rat->AttackSkill->ownerUuid, rat->Uid);

  NewRun(1, 2);
  EXPECT_EQ(SkillIds(*Make(1, 1)), std::vector<int>{2003});
  // The zero has to be recognised before the difficulty is added, since 0 + 2 would look like a
  // skill id.
  EXPECT_TRUE(Make(3, 1)->SkillList.empty());  // skill [0]
}

TEST_F(MonsterTest, TheMapSkillGoesToNormalMonstersOnly) {
  NewRun(1, 0);
  AttachBattle();
  // Set before the monsters are made, because the map skill joins the list during creation, after
  // the monster's own skills.
  BattleMgr::Inst().Bdata->MapSkillId = 5001;
  EXPECT_EQ(SkillIds(*Make(1, 1)), (std::vector<int>{2001, 5001}));
  EXPECT_TRUE(Make(2, 1)->SkillList.empty());
}

TEST_F(MonsterTest, PlacementShowsAMonsterOnlyOnAnOpenCell) {
  NewRun();
  AttachBattle({3, 4});
  auto closed = Make(1, 1);
  closed->SetPos(4);
  EXPECT_FALSE(closed->IsShow);
  // Cells are numbered along rows of four: 4 gives column 0, row 1, and 14 gives column 2, row 3.
  EXPECT_EQ(closed->Pos, (Vector2Int{0, 1}));
  auto open = Make(1, 1);
  open->SetPos(14);
  EXPECT_TRUE(open->IsShow);
  EXPECT_EQ(open->Pos, (Vector2Int{2, 3}));
  closed->Show();
  EXPECT_TRUE(closed->IsShow);
}

TEST_F(MonsterTest, CounterSettersClampAndReportTheMonster) {
  NewRun();
  AttachBattle();
  auto mon = Make(1, 1);
  std::vector<WorldPtr<MonsterData>> payloads;
  // Registered after the monster is made, so the payloads come from the three setter calls below.
  EventCenter::Inst().AddEventListener("UpdateMonAct", GEventCallBack(this, 2, [&](const GEvent& e) {
                                         payloads.push_back(*e.Param<WorldPtr<MonsterData>>());
                                       }));
  mon->SetMaxAct(1);
  EXPECT_EQ(mon->MaxAct(), 2);
  // The maximum does not go below 2 and the counter not below 0. An event is sent even when the
  // stored value stays the same, as here.
  mon->SetMaxAct(-4);
  EXPECT_EQ(mon->MaxAct(), 2);
  mon->SetCurAct(-3);
  EXPECT_EQ(mon->CurAct(), 0);
  ASSERT_EQ(payloads.size(), 3u);
  EXPECT_EQ(payloads[0], mon);
}

TEST_F(MonsterTest, AFullCounterListsTheMonsterOnceAndItAttacksOnce) {
  NewRun();
  AttachBattle();
  auto mon = Make(1, 1);  // speed 3 at difficulty 0
  ASSERT_EQ(mon->MaxAct(), 3);
  auto& round = *BattleMgr::Inst().Round;
  // The counter goes to 2, one short of the maximum of 3; the next step of 2 fills it.
  mon->SetCurAct(mon->CurAct() + 2);
  EXPECT_TRUE(round.UnActList.empty());
  mon->SetCurAct(mon->CurAct() + 2);
  mon->SetCurAct(mon->CurAct() + 2);  // full twice in one role phase
  ASSERT_EQ(round.UnActList.size(), 1u);
  EXPECT_EQ(round.UnActList[0], mon);

  mon->MonAttack();
  auto& acts = *BattleMgr::Inst().ActMgr;
  auto attack = std::dynamic_pointer_cast<UnitAttackAction>(acts.curLineAction);
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->Mon, mon);
}

TEST_F(MonsterTest, ACounterLoweredBelowTheMaximumQueuesNoAttack) {
  NewRun();
  AttachBattle();
  auto mon = Make(1, 1);
  mon->SetCurAct(3);
  ASSERT_EQ(BattleMgr::Inst().Round->UnActList.size(), 1u);
  // Being listed is not enough: MonAttack looks at the counter again, and 1 is below 3.
  mon->SetCurAct(1);
  mon->MonAttack();
  EXPECT_FALSE(BattleMgr::Inst().ActMgr->curLineAction);
  EXPECT_TRUE(BattleMgr::Inst().ActMgr->LineActions.empty());
}

TEST_F(MonsterTest, RaisingTheMaximumNeverListsTheMonster) {
  NewRun();
  AttachBattle();
  auto mon = Make(1, 1);
  mon->SetMaxAct(2);
  mon->SetCurAct(1);
  mon->SetMaxAct(1);  // stored as 2, counter still below
  mon->SetCurAct(1);
  EXPECT_TRUE(BattleMgr::Inst().Round->UnActList.empty());
  // The maximum is 2 by now, so 5 lists the monster; raising the maximum to 9 afterwards does not
  // take it off.
  mon->SetCurAct(5);
  mon->SetMaxAct(9);
  EXPECT_EQ(BattleMgr::Inst().Round->UnActList.size(), 1u);  // listed by the counter, kept
}

TEST_F(MonsterTest, DeathDropsTwoToFourGoldTimesTheGrade) {
  NewRun();
  AttachBattle();
  auto dragon = Make(3, 1);
  dragon->SetPos(6);
  std::set<int> amounts;
  int drops = 0;
  const int deaths = 1000;
  for (int i = 0; i < deaths; ++i) {
    auto& now = BattleMgr::Inst().ActMgr->NowActions;
    // Clearing before each death keeps a drop from being counted again in the next pass.
    now.clear();
    dragon->Dead();
    for (auto& a : now) {
      if (auto gold = std::dynamic_pointer_cast<RoleGetGoldAction>(a)) {
        amounts.insert(gold->Num);
        ++drops;
      }
    }
  }
  // The dragon's grade is 3, so 2, 3 or 4 gold become 6, 9 or 12.
  EXPECT_EQ(amounts, (std::set<int>{6, 9, 12}));
  // About 10 of the 1000 deaths should drop nothing, so allowing 40 leaves ample room for chance.
  // That not one of them comes up empty has a probability of 0.99 to the power 1000, roughly 4 in
  // 100000.
  EXPECT_GE(drops, deaths - 40);  // one death in a hundred drops nothing
  EXPECT_LT(drops, deaths);
}

}  // namespace
}  // namespace pelto::test
