#include "AbilitiesTestBase.h"
#include "abilities/BuffCreater.h"

namespace pelto::test {

namespace {
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}
}  // namespace

TEST(SkillRegistry, HoldsExactlyTheTemplateNumbersOfTheGame) {
  std::vector<int> want;
  for (auto part : {Range(101, 113), Range(115, 123), std::vector<int>{125, 126, 127, 130}, Range(132, 150),
                    Range(152, 191), Range(501, 503), Range(1000, 1007), Range(1009, 1015), Range(9995, 9999)})
    want.insert(want.end(), part.begin(), part.end());
  EXPECT_EQ(SkillCreater::RegisteredIds(), want);
  for (int n : {114, 124, 128, 129, 131, 151, 1008, 9994}) EXPECT_FALSE(SkillCreater::IsRegistered(n)) << n;
}

TEST(BuffRegistry, HoldsTheSevenBehaviours) {
  EXPECT_EQ(BuffCreater::RegisteredIds(), Range(101, 107));
  EXPECT_FALSE(BuffCreater::IsRegistered(108));
}

using FactoryTest = AbilitiesTest;

TEST_F(FactoryTest, EveryRegisteredTemplateBuildsItsOwnClass) {
  // Every template has a row in the fixture, and each row builds.
  for (const SkillTemp& row : AppMain::Inst().ConfigMgr()->SkillConfig.Values()) {
    if (!SkillCreater::IsRegistered(row.tempid)) continue;
    auto s = SkillCreater::Inst().CreateSkill(row.id, true);
    ASSERT_NE(s, nullptr) << row.id;
    EXPECT_EQ(s->SkillId, row.id);
    EXPECT_TRUE(s->IsLvUp);
  }
  std::vector<int> used;
  for (const SkillTemp& row : AppMain::Inst().ConfigMgr()->SkillConfig.Values()) used.push_back(row.tempid);
  for (int n : SkillCreater::RegisteredIds())
    EXPECT_NE(std::find(used.begin(), used.end(), n), used.end()) << "no fixture row for template " << n;
}

TEST_F(FactoryTest, UnknownTemplatesAreLoggedAndAbsent) {
  for (auto [id, tempid] : {std::pair{9940, 9994}, {1140, 114}, {1240, 124}}) {
    EXPECT_EQ(SkillCreater::Inst().CreateSkill(id, false), nullptr);
    EXPECT_TRUE(Logged("Skill " + std::to_string(id) + " 没有对应模版 " + std::to_string(tempid)));
  }
}

TEST_F(FactoryTest, UnknownBuffBehaviourIsLoggedAndAbsent) {
  EXPECT_EQ(BuffCreater::Inst().CreateBuff(7), nullptr);
  EXPECT_TRUE(Logged("Buff 7 没有对应buff"));
  EXPECT_NE(BuffCreater::Inst().CreateBuff(2), nullptr);
}

TEST_F(FactoryTest, SkillOfAUnitThatLeftDoesNothing) {
  auto m = Mon(5);
  auto s = SkillCreater::Inst().CreateSkill(5010, false);
  s->Init(m, 3, 1, false);
  Bdata().MonList.clear();
  EXPECT_EQ(s->Owner(), nullptr);
  EXPECT_FALSE(s->TickResult(nullptr, {}));
  EXPECT_EQ(Hp(m), 50);
}

}  // namespace pelto::test
