/*
 * Follows buffs and skills from their creation by id to their removal from a unit's lists. Buffs
 * are handed to a unit with a number of times, a tick takes one time from those that react to it,
 * and a buff with none left drops out of BuffList. The tests hold on to the created objects, so
 * they can tell which instance was merged, kept or removed, and they count events to see which
 * calls changed a list.
 */
#include "UnitsTestBase.h"
#include "abilities/BuffCreater.h"
#include "abilities/BuffData.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "battle/BattleTick.h"
#include "platform/WorldPtr.h"
#include "units/MonsterData.h"
#include "units/UnitUtils.h"

namespace pelto::test {
namespace {

// Fixture buffs: 1 regen (ishow 1), 2 toxin (addtype 1), 3 round attr (ishow 0),
// 6 with an unknown addtype, 7 reacting only when its carrier is the ticker.
// All tick on Tick_RoundStart.
class BuffListTest : public UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    role = NewRun();
  }
  // Returns the buff it created even if the unit did not keep it, as happens when its times are
  // merged into an earlier buff or its add mode is unknown.
  WorldPtr<BuffData> Add(const WorldPtr<BattleUnitData>& unit, int id, int times) {
    auto buff = BuffCreater::Inst().CreateBuff(id);
    buff->AddBuff(unit, times, {3, 0});
    return buff;
  }
  WorldPtr<RoleData> role;
};

TEST_F(BuffListTest, TimesAddBuffsMergeAndNormalOnesStack) {
  auto first = Add(role, 2, 2);
  events.clear();
  Add(role, 2, 3);
  // The second toxin hands its 3 times to the first, 2 + 3 = 5, so the list does not grow and a
  // times event replaces the count event.
  ASSERT_EQ(role->BuffList.size(), 1u);
  EXPECT_EQ(role->BuffList[0], first);
  EXPECT_EQ(first->Times(), 5);
  EXPECT_EQ(Count("BuffChangeCount"), 0);
  EXPECT_GE(Count("UpdateBuffTimes"), 1);

  events.clear();
  Add(role, 3, 1);
  Add(role, 3, 1);
  EXPECT_EQ(role->BuffList.size(), 3u);
  EXPECT_EQ(Count("BuffChangeCount"), 2);

  Add(role, 6, 1);  // unknown add mode: not kept
  EXPECT_EQ(role->BuffList.size(), 3u);
}

TEST_F(BuffListTest, BuffsUsedUpInATickGoAtItsEndAfterAllHaveReacted) {
  auto once = Add(role, 3, 1);
  auto twice = Add(role, 3, 2);
  // Both buffs lose one time: the first goes from 1 to 0 and is removed, the second from 2 to 1.
  role->Tick(BattleTick::Tick_RoundStart, nullptr, TickObj{});
  EXPECT_EQ(twice->Times(), 1);  // reacted although the first one ran out before it
  ASSERT_EQ(role->BuffList.size(), 1u);
  EXPECT_EQ(role->BuffList[0], twice);
  EXPECT_TRUE(Logged("移除buff round attr"));
  role->Tick(BattleTick::Tick_Hit, nullptr, TickObj{});  // another tick type
  EXPECT_EQ(twice->Times(), 1);
}

TEST_F(BuffListTest, ASelfOnlyBuffReactsOnlyToItsCarriersTicks) {
  auto self = Add(role, 7, 5);
  // The second argument is the ticker. Null is not the carrier, so the 5 times stay until the role
  // itself is passed.
  role->Tick(BattleTick::Tick_RoundStart, nullptr, TickObj{});
  EXPECT_EQ(self->Times(), 5);
  role->Tick(BattleTick::Tick_RoundStart, role, TickObj{});
  EXPECT_EQ(self->Times(), 4);
}

TEST_F(BuffListTest, AHiddenUnitGetsNoTicks) {
  // Cell 6 is closed, which leaves the monster placed there hidden.
  AttachBattle({6});
  auto mon = MakeWorldPtr<MonsterData>();
  mon->Create(1, 1);
  mon->SetPos(6);
  ASSERT_FALSE(mon->IsShow);
  auto buff = Add(mon, 3, 1);
  mon->Tick(BattleTick::Tick_RoundStart, nullptr, TickObj{});
  EXPECT_EQ(buff->Times(), 1);
  EXPECT_EQ(mon->BuffList.size(), 1u);
  mon->Show();
  mon->Tick(BattleTick::Tick_RoundStart, nullptr, TickObj{});
  EXPECT_TRUE(mon->BuffList.empty());
}

TEST_F(BuffListTest, LookupsAndRemovalOfBuffsNotHeld) {
  auto a = Add(role, 3, 2);
  auto b = Add(role, 1, 2);
  EXPECT_EQ(role->GetBuffById(1), b);
  EXPECT_EQ(role->GetBuffByUid(a->BuffUid), a);
  EXPECT_EQ(role->GetBuffById(9), nullptr);
  EXPECT_EQ(role->GetBuffByUid("nope"), nullptr);
  events.clear();
  // The new buff shares id 3 with `a` but is another object. Removal goes by the instance, so
  // nothing leaves the list and no event is sent.
  role->RemoveBuff(BuffCreater::Inst().CreateBuff(3));
  EXPECT_EQ(role->BuffList.size(), 2u);
  EXPECT_EQ(Count("BuffChangeCount"), 0);
  role->RemoveBuff(a);
  EXPECT_EQ(role->BuffList, (std::vector<WorldPtr<BuffData>>{b}));
  EXPECT_EQ(Count("BuffChangeCount"), 1);
}

TEST_F(BuffListTest, OnlyBuffsMarkedShownAreListedForTheScreen) {
  auto regen = Add(role, 1, 2);
  Add(role, 3, 2);
  auto toxin = Add(role, 2, 2);
  EXPECT_EQ(UnitUtils::GetShowBuffList(role->BuffList), (std::vector<WorldPtr<BuffData>>{regen, toxin}));
  EXPECT_TRUE(UnitUtils::GetShowBuffList({}).empty());
}

TEST_F(BuffListTest, SkillsAreAddedAndRemovedWithTheirTicks) {
  auto mon = MakeWorldPtr<MonsterData>();
  mon->Create(3, 1);  // no passive skills
  auto s1 = SkillCreater::Inst().CreateSkill(2001, false);
  auto s2 = SkillCreater::Inst().CreateSkill(2001, false);
  events.clear();
  mon->AddSkill(s1);
  mon->AddSkill(s2);
  EXPECT_EQ(Count("ChangeTreasureCount"), 2);  // each Tick_Get reached the role
  // Two skills share this id, and one call removes just the first of them.
  mon->RemoveSkillById(2001);
  ASSERT_EQ(mon->SkillList.size(), 1u);
  EXPECT_EQ(mon->SkillList[0], s2);
  mon->RemoveSkillById(4242);
  mon->RemoveSkill(s1);  // no longer held
  EXPECT_EQ(mon->SkillList.size(), 1u);
  // Two additions and one real removal make 3; the removals that found nothing sent no event.
  EXPECT_EQ(Count("ChangeTreasureCount"), 3);
}

}  // namespace
}  // namespace pelto::test
