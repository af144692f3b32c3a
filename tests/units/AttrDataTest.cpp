/*
 * Exercises the attribute store of a unit through setting, changing, reading and reviving, then
 * compares the stored numbers, the death flag, the events sent and the lines logged. Attributes
 * can be reached by number through AttrData or by text through its AttrMap, and both routes lead
 * to the same entry. Setup values go in with a false last argument, which keeps them silent, so
 * the events counted afterwards come from the step under test.
 */
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "UnitsTestBase.h"
#include "units/AttrConst.h"
#include "units/AttrData.h"

namespace pelto::test {
namespace {

class AttrDataTest : public UnitsTest {};

struct HpChange {
  int hp, hpMax, change;
  int expectHp;
  bool expectDead;
};

TEST_F(AttrDataTest, HpChangesAreClampedToMaxAndZero) {
  const HpChange cases[] = {
      {90, 100, 50, 100, false},  // healed past the maximum
      {90, 100, -200, 0, true},   // far below zero stores 0
      {10, 100, -10, 0, true},    // exactly 0 is death
      {10, 100, -9, 1, false},   {10, 100, 0, 10, false},
  };
  // For example, 90 + 50 = 140 is stored as 100, and 90 - 200 = -110 is stored as 0 and marks the
  // unit dead.
  for (const auto& c : cases) {
    AttrData attr("u1");
    attr.SetAttr(AttrConst::HpMax, c.hpMax, false);
    attr.SetAttr(AttrConst::Hp, c.hp, false);
    events.clear();
    attr.ChangeAttr(AttrConst::Hp, c.change);
    EXPECT_EQ(attr.GetAttr(AttrConst::Hp), c.expectHp) << c.hp << " " << c.change;
    EXPECT_EQ(attr.IsDead, c.expectDead) << c.hp << " " << c.change;
    // One update is sent per change, even for the case that adds 0 and leaves hp at 10.
    EXPECT_EQ(Count("UnitAttrUpdate"), 1);
  }
}

TEST_F(AttrDataTest, OtherAttributesAreNotClamped) {
  AttrData attr("u1");
  attr.SetAttr(AttrConst::Def, 2, false);
  attr.ChangeAttr(AttrConst::Def, -5);
  attr.SetAttr(AttrConst::Atk, 1, false);
  attr.ChangeAttr(AttrConst::Atk, -3);
  EXPECT_EQ(attr.GetAttr(AttrConst::Def), -3);
  EXPECT_EQ(attr.GetAttr(AttrConst::Atk), -2);
  EXPECT_FALSE(attr.IsDead);
}

TEST_F(AttrDataTest, AbsentKeyReadsZeroAndIsStored) {
  AttrData attr("u1");
  // This count has to come before GetAttr, because reading an absent key inserts it with value 0.
  EXPECT_EQ(attr.AttrMap.count("105"), 0u);
  EXPECT_EQ(attr.GetAttr(AttrConst::ToxinTimes), 0);
  ASSERT_EQ(attr.AttrMap.count("105"), 1u);
  EXPECT_EQ(attr.AttrMap.at("105"), 0);
  EXPECT_TRUE(events.empty());
}

// Keys read from a save file keep their text: a number's own text and any
// other text are distinct keys, listed in text order as a map of texts lists them.
TEST_F(AttrDataTest, TextKeysKeepTheirOwnFormAndOrder) {
  const std::pair<const char*, int> loaded[] = {{"2", 5},   {"07", 1},  {"7", 2},  {"-3", 3}, {"1000", 4},
                                                {"abc", 6}, {"105", 7}, {"+4", 8}, {"", 9},   {"511", 10}};
  AttrData attr("u1");
  // The standard map supplies the expected text order, in which "1000" comes before "105" and "2"
  // before "511".
  std::map<std::string, int> want;
  for (auto [k, v] : loaded) {
    attr.AttrMap[k] = v;
    want[k] = v;
  }
  EXPECT_EQ(attr.AttrMap.Items(), (std::vector<std::pair<std::string, int>>(want.begin(), want.end())));
  EXPECT_EQ(attr.GetAttr(7), 2);
  EXPECT_EQ(attr.GetAttr(-3), 3);
  EXPECT_EQ(attr.GetAttr(1000), 4);
  // Counting does not insert, unlike the GetAttr(4) that follows, so the two checks cannot be
  // swapped.
  EXPECT_EQ(attr.AttrMap.count("4"), 0u);  // "+4" is not the key 4
  EXPECT_EQ(attr.GetAttr(4), 0);
  EXPECT_EQ(attr.AttrMap.at("07"), 1);
  EXPECT_THROW(attr.AttrMap.at("08"), std::out_of_range);
  // The change is made by number and read back by text: 4 + 6 = 10 under "1000".
  attr.ChangeAttr(1000, 6);
  EXPECT_EQ(attr.AttrMap.at("1000"), 10);
  attr.AttrMap.clear();
  EXPECT_TRUE(attr.AttrMap.Items().empty());
  // A key set before the clear starts again from 0, in the array and the map.
  EXPECT_EQ(attr.GetAttr(7), 0);
  EXPECT_EQ(attr.GetAttr(1000), 0);
  EXPECT_EQ(attr.AttrMap.count("7"), 1u);
}

TEST_F(AttrDataTest, ChangingAnUnsetAttributeLogsAndStartsFromZero) {
  AttrData attr("u1");
  attr.ChangeAttr(AttrConst::GoldAdd, 4);
  EXPECT_EQ(attr.GetAttr(AttrConst::GoldAdd), 4);
  EXPECT_TRUE(Logged("该对象没有要修改的属性: 201"));
}

TEST_F(AttrDataTest, SetAttrStoresAsGivenAndDispatchesOnlyWhenAsked) {
  AttrData attr("u1");
  attr.SetAttr(AttrConst::HpMax, 10, false);
  attr.SetAttr(AttrConst::Hp, -5, false);  // no clamp, no death check
  EXPECT_EQ(attr.GetAttr(AttrConst::Hp), -5);
  EXPECT_FALSE(attr.IsDead);
  EXPECT_TRUE(events.empty());
  std::vector<std::string> payloads;
  // Param gives a pointer to the event's value, here the uid the AttrData was built with, so the
  // text is copied out.
  EventCenter::Inst().AddEventListener("UnitAttrUpdate", GEventCallBack(this, 1, [&](const GEvent& e) {
                                         payloads.push_back(*e.Param<std::string>());
                                       }));
  attr.SetAttr(AttrConst::Hp, 3, true);
  EXPECT_EQ(payloads, std::vector<std::string>{"u1"});
}

TEST_F(AttrDataTest, RebornRestoresFullHpAndClearsDeath) {
  AttrData attr("u1");
  attr.SetAttr(AttrConst::HpMax, 40, false);
  attr.SetAttr(AttrConst::Hp, 5, false);
  // 5 - 50 is stored as 0 and sets IsDead, the state Reborn has to undo.
  attr.ChangeAttr(AttrConst::Hp, -50);
  ASSERT_TRUE(attr.IsDead);
  events.clear();
  attr.Reborn();
  EXPECT_FALSE(attr.IsDead);
  EXPECT_EQ(attr.GetAttr(AttrConst::Hp), 40);
  EXPECT_EQ(Count("UnitAttrUpdate"), 2);
}

}  // namespace
}  // namespace pelto::test
