/*
 * Checks which skill templates and buff behaviours the factories know, and that the objects they
 * build agree with the traits listed for the same numbers. The number lists are compared first;
 * then table rows are built through CreateSkill and checked against Traits, with the shipped
 * tables loaded for one of the tests. An unknown number gives a log line and a null result instead
 * of an object. The last test keeps a skill after its owner has left the battle.
 */
#include <set>

#include "AbilitiesTestBase.h"
#include "abilities/BuffCreater.h"
#include "abilities/MonAttackSkill.h"
#include "abilities/OwnerSkill.h"
#include "abilities/TargetSkill.h"

namespace pelto::test {

namespace {
// Both ends are included, so Range(101, 107) gives seven numbers; a from above to gives an empty
// list.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}
}  // namespace

TEST(SkillRegistry, HoldsExactlyTheTemplateNumbersOfTheGame) {
  std::vector<int> want;
  // The parts are in ascending order because the vectors are compared element by element, so
  // RegisteredIds has to return its numbers sorted and without repeats.
  for (auto part : {Range(101, 113), Range(115, 123), std::vector<int>{125, 126, 127, 130}, Range(132, 150),
                    Range(152, 191), Range(501, 503), Range(1000, 1007), Range(1009, 1015), Range(9995, 9999)})
    want.insert(want.end(), part.begin(), part.end());
  EXPECT_EQ(SkillCreater::RegisteredIds(), want);
  // These numbers lie in the gaps or just below a range, where a lookup that tested only the ends
  // of a range would go wrong.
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
    // Some rows name a template without a class on purpose, such as 1140 with template 114; the
    // test of unknown templates needs them.
    if (!SkillCreater::IsRegistered(row.tempid)) continue;
    auto s = SkillCreater::Inst().CreateSkill(row.id, true);
    ASSERT_NE(s, nullptr) << row.id;
    EXPECT_EQ(s->SkillId, row.id);
    EXPECT_TRUE(s->IsLvUp);
  }
  // The loop above goes from rows to classes. This is the other direction: a registered template
  // that no row uses would otherwise go unbuilt and unnoticed.
  std::vector<int> used;
  for (const SkillTemp& row : AppMain::Inst().ConfigMgr()->SkillConfig.Values()) used.push_back(row.tempid);
  for (int n : SkillCreater::RegisteredIds())
    EXPECT_NE(std::find(used.begin(), used.end(), n), used.end()) << "no fixture row for template " << n;
}

// The traits the table checker reads agree with the class each number builds:
// a target skill reads a grid, a card counter reads the card played (and only
// those do), a monster's own skill is a monster template, and an attack
// template is exactly a monster attack.
TEST_F(FactoryTest, TraitsAgreeWithTheClassOfEachTemplate) {
  std::set<int> seen;
  for (const SkillTemp& row : AppMain::Inst().ConfigMgr()->SkillConfig.Values()) {
    const SkillTraits* traits = SkillCreater::Traits(row.tempid);
    // One row per template is enough, since the template number decides the class; insert reports
    // false for a number already seen.
    if (!traits || !seen.insert(row.tempid).second) continue;
    auto s = SkillCreater::Inst().CreateSkill(row.id, false);
    ASSERT_NE(s, nullptr) << row.id;
    bool target = std::dynamic_pointer_cast<TargetSkill>(s) || std::dynamic_pointer_cast<TargetMonSkill>(s);
    // This holds one way only: a target skill must read a grid, but another skill may read one
    // too. The card and attack checks below compare both ways.
    if (target) {
      EXPECT_EQ(traits->reads, TickPayload::Grid) << row.tempid;
    }
    EXPECT_EQ(std::dynamic_pointer_cast<CardCountSkill>(s) != nullptr, traits->reads == TickPayload::Card)
        << row.tempid;
    if (std::dynamic_pointer_cast<MonOwnerSkill>(s)) {
      EXPECT_EQ(traits->carrier, TemplateCarrier::Monster) << row.tempid;
    }
    EXPECT_EQ(std::dynamic_pointer_cast<MonAttackSkill>(s) != nullptr, traits->carrier == TemplateCarrier::Attack)
        << row.tempid;
  }
  // Without this count, a registered template that has no traits or no row would be skipped by the
  // loop and the test would still pass.
  EXPECT_EQ(seen.size(), SkillCreater::RegisteredIds().size());
  EXPECT_EQ(SkillCreater::Traits(114), nullptr);
  EXPECT_EQ(BuffCreater::Traits(108), nullptr);
  for (int f : BuffCreater::RegisteredIds()) EXPECT_NE(BuffCreater::Traits(f), nullptr) << f;
}

// Every template number and buff behaviour the shipped tables name has a class.
TEST_F(FactoryTest, EveryNumberTheShippedTablesUseIsRegistered) {
  platform::Assets::Inst().SetConfigOverride("");
  ConfigManager& cfg = *AppMain::Inst().ConfigMgr();
  // The manager is shared and may already hold the fixture's rows, so it is reset after the
  // override changes.
  cfg.ResetForTests();
  // Empty tables would let both loops pass without checking a row.
  ASSERT_FALSE(cfg.SkillConfig.Values().empty());
  for (const SkillTemp& row : cfg.SkillConfig.Values())
    EXPECT_TRUE(SkillCreater::IsRegistered(row.tempid)) << "Skill " << row.id << " template " << row.tempid;
  for (const BuffTemp& row : cfg.BuffConfig.Values())
    EXPECT_TRUE(BuffCreater::IsRegistered(row.tickfun)) << "buff " << row.id << " behaviour " << row.tickfun;
}

TEST_F(FactoryTest, UnknownTemplatesAreLoggedAndAbsent) {
  for (auto [id, tempid] : {std::pair{9940, 9994}, {1140, 114}, {1240, 124}}) {
    EXPECT_EQ(SkillCreater::Inst().CreateSkill(id, false), nullptr);
    // The line names both the row and its template, so a wrong table entry can be found from the
    // log.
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
  // The unit leaves the battle's list while m still refers to it. The skill must then find no
  // owner, return false from its tick and leave the hit points at the default 50, where 5010 would
  // have taken 5.
  Bdata().MonList.clear();
  EXPECT_EQ(s->Owner(), nullptr);
  EXPECT_FALSE(s->TickResult(nullptr, {}));
  EXPECT_EQ(Hp(m), 50);
}

}  // namespace pelto::test
