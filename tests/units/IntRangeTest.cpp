#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "UnitsTestBase.h"
#include "abilities/SkillActs.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/RoleUtils.h"

namespace pelto::test {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class IntRangeTest : public UnitsTest {
 protected:
  static WorldPtr<BattleUnitData> Unit(int hp, int def, int atk) {
    auto u = MakeWorldPtr<BattleUnitData>();
    u->Uid = "unit";
    u->IsShow = true;
    u->Attr = AttrData(u->Uid);
    u->Attr.SetAttr(AttrConst::HpMax, 100, false);
    u->Attr.SetAttr(AttrConst::Hp, hp, false);
    u->Attr.SetAttr(AttrConst::Def, def, false);
    u->Attr.SetAttr(AttrConst::Atk, atk, false);
    return u;
  }
};

// A value the play keeps raising stops at the end of the int range, with a
// line saying so, instead of wrapping around to the other sign.
TEST_F(IntRangeTest, ValuesThePlayGrowsStopAtTheEndOfTheIntRange) {
  struct Case {
    const char* name;
    std::function<int()> play;  // returns the value after the change
    int expected;
    const char* logged;  // a part of the logged line; "" for none
  };
  const std::vector<Case> cases = {
      {"armour gained at the top",
       [] {
         auto u = Unit(50, kMax - 1, 0);
         u->Attr.ChangeAttr(AttrConst::Def, 5);
         return u->Attr.GetAttr(AttrConst::Def);
       },
       kMax, "beyond the int range"},
      {"attack lost at the bottom",
       [] {
         auto u = Unit(50, 0, kMin + 1);
         u->Attr.ChangeAttr(AttrConst::Atk, -5);
         return u->Attr.GetAttr(AttrConst::Atk);
       },
       kMin, "beyond the int range"},
      {"gold found at the top",
       [this] {
         Ex().SetGold(kMax - 2);
         RoleUtils::AddGold(10, false);
         return Ex().Gold();
       },
       kMax, "gold"},
      {"money earned at the top",
       [] {
         GameData::Player()->SetMoney(kMax);
         RoleUtils::AddMoney(1);
         return GameData::Player()->Money();
       },
       kMax, "money"},
      {"a card's blow from the strongest attacker",
       [] { return DmgUtil::GetDmg(Unit(50, 0, kMax), -5, DmgConst::Type_phy, 0, true)->Num; }, kMin, "damage"},
      {"the largest blow on the thickest armour",
       [] {
         auto u = Unit(50, kMax, 0);
         u->OnHit(MakeWorldPtr<Damage>(kMin, DmgConst::Type_phy, DmgConst::Effect_Normal));
         return u->Attr.GetAttr(AttrConst::Def) * 1000 + u->Attr.GetAttr(AttrConst::Hp);  // armour gone, 1 hp lost
       },
       49, ""},
  };
  for (const Case& c : cases) {
    NewRun();
    EXPECT_EQ(c.play(), c.expected) << c.name;
    if (*c.logged) {
      EXPECT_TRUE(Logged(c.logged)) << c.name;
    }
  }
}

// A draw count of 2^31-1 (a kill skill adds a table value to an attribute
// that may have grown to the top) takes the five cards of the piles and ends,
// instead of drawing from empty piles two billion times.
TEST_F(IntRangeTest, AHugeDrawTakesThePilesAndEnds) {
  NewRun();  // role 1: a deck of five cards, a hand of at most eight
  ASSERT_EQ(Ex().UnUseCardList.size(), 5u);
  SkillActs::Draw(kMax);
  EXPECT_EQ(Ex().HandCardList.size(), 5u);
  EXPECT_TRUE(Ex().UnUseCardList.empty());
  EXPECT_TRUE(Ex().UsedCardList.empty());
}

// A monster whose hit points are near 2^31-1 is refused when the monster table
// is read, so it never reaches a deep layer to wrap around; one at the top of
// the range grows there to a sane value.
TEST(MonsterRangeTest, HitPointsNearTheIntLimitAreRefusedAndTheTopOfTheRangeGrowsSanely) {
  const std::string script = "newrun 1 2\nlayer 30\nrun\nstate\n";
  auto refused = RunDriver(script, {"--config", Fixture("ranges-monster-hp")});
  EXPECT_EQ(refused.exitCode, 2) << refused.out;
  ASSERT_FALSE(refused.With("error").empty()) << refused.out;
  std::string error = refused.With("error")[0]["error"];
  EXPECT_NE(error.find("ranges-monster-hp/monster.json"), std::string::npos) << error;
  EXPECT_NE(error.find("record 1 field \"hp\": must be at most 1000000"), std::string::npos) << error;

  TempDir dir;
  std::ifstream in(Fixture("ranges-monster-hp") + "/monster.json");
  auto rows = nlohmann::ordered_json::parse(in);
  for (auto& r : rows) r["hp"] = 1000000;
  std::ofstream(dir.Path() + "/monster.json") << rows.dump();
  auto grown = RunDriver(script, {"--config", dir.Path()});
  ASSERT_EQ(grown.exitCode, 0) << grown.out;
  auto state = grown.LastState();
  ASSERT_FALSE(state["monsters"].empty());
  // Difficulty 2 grows hit points by 195 percent per layer and grade: on
  // layer 30 that adds 57, 114 and 170 to a normal, hard and boss monster.
  const std::map<int, int> expected = {{1, 1000057}, {2, 1000114}, {3, 1000170}};
  for (auto& m : state["monsters"]) EXPECT_EQ(m["hp"].get<int>(), expected.at(m["id"].get<int>())) << m.dump();
}

}  // namespace
}  // namespace pelto::test
