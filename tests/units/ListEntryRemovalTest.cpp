// Removals handed the list's own entry (the usual `Remove(list[0])`) remove
// that object and report that object, not the one that moved into its slot.
#include "UnitsTestBase.h"
#include "items/CardData.h"
#include "items/ElementData.h"
#include "items/RoleExUtils.h"
#include "platform/WorldPtr.h"
#include "units/MonsterData.h"

namespace pelto::test {
namespace {

// The removals here receive a reference to a list slot. Once the entry is erased, that slot holds
// the next object, so a removal that reads its argument afterwards would report or mark the wrong
// one.
class ListEntryRemovalTest : public UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    NewRun();  // deck 101 x3, 102 x2, all in the draw pile
    AttachBattle();
  }
  // The payloads of one event name from now on.
  template <typename T>
  std::vector<T>& Payloads(const char* name) {
    // The listener and `kept` share ownership of the vector, so the returned reference stays valid
    // for the whole test.
    auto list = MakeWorldPtr<std::vector<T>>();
    kept.push_back(list);
    // The size of `kept` serves as the listener's number, giving each call on this fixture a
    // different one.
    EventCenter::Inst().AddEventListener(name,
                                         GEventCallBack(this, static_cast<int>(kept.size()),
                                                        [list](const GEvent& e) { list->push_back(*e.Param<T>()); }));
    return *list;
  }
  // Pointers to void let vectors of different payload types be kept in one list.
  std::vector<WorldPtr<void>> kept;
};

template <typename T>
bool Has(const std::vector<WorldPtr<T>>& list, const WorldPtr<T>& x) {
  // Compares pointers, not card ids, because the deck holds several cards with the same id.
  return std::find(list.begin(), list.end(), x) != list.end();
}

TEST_F(ListEntryRemovalTest, KillingTheFirstMonsterReportsThatMonster) {
  auto& bdata = *BattleMgr::Inst().Bdata;
  for (int cell : {1, 2}) {
    auto mon = MakeWorldPtr<MonsterData>();
    mon->Create(1, 1);
    mon->SetPos(cell);
    bdata.MonList.push_back(mon);
  }
  // Copies of both pointers are taken before the kill, since MonList[0] means another monster
  // after it.
  auto first = bdata.MonList[0], second = bdata.MonList[1];
  auto& deleted = Payloads<WorldPtr<MonsterData>>("DelMon");
  bdata.KillMonster(bdata.MonList[0]);
  EXPECT_EQ(bdata.MonList, std::vector<WorldPtr<MonsterData>>{second});
  EXPECT_EQ(deleted, std::vector<WorldPtr<MonsterData>>{first});
}

TEST_F(ListEntryRemovalTest, UsingUpTheFirstElementReportsThatElement) {
  auto& bdata = *BattleMgr::Inst().Bdata;
  for (int cell : {1, 2}) {
    auto gold = MakeWorldPtr<ElementData>();
    gold->Create(4, -1);  // gold: removed from the layer once used
    gold->SetPos(cell);
    bdata.EleList.push_back(gold);
  }
  auto first = bdata.EleList[0], second = bdata.EleList[1];
  auto& used = Payloads<WorldPtr<ElementData>>("EleUsed");
  bdata.RemoveElement(bdata.EleList[0]);
  EXPECT_EQ(bdata.EleList, std::vector<WorldPtr<ElementData>>{second});
  EXPECT_EQ(used, std::vector<WorldPtr<ElementData>>{first});
  // The flag is checked on both elements, as marking through the shifted slot would set it on the
  // second.
  EXPECT_TRUE(first->Used);
  EXPECT_FALSE(second->Used);
}

TEST_F(ListEntryRemovalTest, DiscardingTheFirstHandCardDiscardsThatCard) {
  auto first = CardData::CreateById(101), second = CardData::CreateById(102);
  // The hand is filled directly and the discard pile emptied, so both lists can be compared whole
  // afterwards.
  Ex().HandCardList = {first, second};
  Ex().UsedCardList.clear();
  auto& removed = Payloads<WorldPtr<CardData>>("RemoveHandCard");
  RoleExUtils::RemoveHandCard(Ex().HandCardList[0], false);
  EXPECT_EQ(Ex().HandCardList, std::vector<WorldPtr<CardData>>{second});
  EXPECT_EQ(Ex().UsedCardList, std::vector<WorldPtr<CardData>>{first});
  EXPECT_EQ(removed, std::vector<WorldPtr<CardData>>{first});
}

TEST_F(ListEntryRemovalTest, TakingTheFirstDeckCardOutTakesItFromEveryPile) {
  ASSERT_GE(Ex().AllCardList.size(), 2u);
  auto first = Ex().AllCardList[0], second = Ex().AllCardList[1];
  // The card must start in the draw pile, or its absence after the removal would prove nothing.
  ASSERT_TRUE(Has(Ex().UnUseCardList, first));
  RoleExUtils::RemovePoolCard(Ex().AllCardList[0], true);
  EXPECT_FALSE(Has(Ex().AllCardList, first));
  EXPECT_FALSE(Has(Ex().UnUseCardList, first));
  EXPECT_TRUE(Has(Ex().AllCardList, second));
  EXPECT_TRUE(Has(Ex().UnUseCardList, second));
}

}  // namespace
}  // namespace pelto::test
