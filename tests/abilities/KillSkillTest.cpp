#include "AbilitiesTestBase.h"
#include "abilities/KillSkillData.h"

namespace pelto::test {

using KillSkillTest = AbilitiesTest;

TEST_F(KillSkillTest, PerCardSkillActsOnEveryCardAndEndsOnItsCount) {
  Ex().SetNextKillId(1);
  SetRole(AttrConst::KillSkill_Num, 1);
  SetRole(311, 1);  // one more card for kill skill 1
  Ex().StrikeKillSkill();
  Settle();
  ASSERT_NE(Ex().KillSkill, nullptr);
  EXPECT_EQ(Ex().KillSkill->TickCount(), 4);
  EXPECT_EQ(Atk(role), 0);  // nothing at the strike for a per-card skill
  for (int i = 0; i < 3; ++i) Play(120, 0);
  EXPECT_EQ(Ex().KillSkill->TickCount(), 1);
  EXPECT_EQ(Atk(role), 3 * (1 + 1));  // each card grants attack N + K2
  Play(120, 0);                       // the fourth card acts, then ends it: only the last buff is taken back
  EXPECT_EQ(Ex().KillSkill, nullptr);
  EXPECT_EQ(Atk(role), 3 * 2);
  EXPECT_EQ(role->BuffList.size(), 3u);
  EXPECT_NE(Ex().NextKillId(), 1);
  EXPECT_EQ(Ex().Soul(), 1);  // emptied at the end; the last card's soul lands afterwards
}

TEST_F(KillSkillTest, StrikeTimeSkills) {
  Deck({106, 106, 106, 106});
  SetRole(AttrConst::KillSkill_Num, 1);
  Ex().SetNextKillId(5);
  Ex().StrikeKillSkill();
  Settle();
  EXPECT_EQ(Ex().HandCardList.size(), 3u);  // N + K1
  auto m = Mon(5);
  Ex().KillSkill.reset();
  Ex().SetNextKillId(4);
  Ex().StrikeKillSkill();
  Settle();
  EXPECT_EQ(Hp(m), 46);  // K1, the role's attack not added
  SetRole(AttrConst::Hp, 20);
  Ex().KillSkill.reset();
  Ex().SetNextKillId(2);
  Ex().StrikeKillSkill();
  Settle();
  EXPECT_EQ(RoleHp(), 27);  // N + 6
  Play(120, 0);             // its one card ends it
  EXPECT_EQ(Ex().KillSkill, nullptr);
}

TEST_F(KillSkillTest, DescriptionAddsTheRoleAttributes) {
  SetRole(311, 2);
  SetRole(301, 5);
  EXPECT_EQ(KillSkillData::Desc(1),
            "atk [color=#fdbe46]5[/color] for [color=#fdbe46]5[/color] cards "
            "[color=#fdbe46]8[/color]");
}

}  // namespace pelto::test
