// The first-time hint as a component: where it goes for each pointer
// direction, that showing it takes it off the profile's list, and that each
// hint closes on its own tap.
#include <gmock/gmock.h>

#include <algorithm>

#include "ScreenTestEnv.h"
#include "platform/ui/InputSim.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/PlayerUtil.h"
#include "ui/screens/BaseUIConfig.h"
#include "ui/tips/GuideItem.h"

namespace pelto::test {
namespace {

// Builds hints with GuideItem::Create and reads them back as children of the GRoot singleton,
// where they sit among popups and other components. SetUp prepares the UI configuration and a new
// user before a hint is made, since showing one changes that user's GuideList. The tests then
// check position, stacking order, the pending list and closing by a simulated tap.
class GuideItemTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    BaseUIConfig::Init();
    GameData::CreateUser();
  }
  // Child order is kept, so the result runs from the lowest hint to the topmost; children of other
  // types are skipped by the cast.
  static std::vector<GuideItem*> Shown() {
    std::vector<GuideItem*> out;
    ui::GRoot& root = ui::GRoot::Inst();
    for (int i = 0; i < root.NumChildren(); ++i)
      if (auto* g = dynamic_cast<GuideItem*>(root.GetChildAt(i))) out.push_back(g);
    return out;
  }
};

TEST_F(GuideItemTest, HintsBuiltAgainKeepTheirPlaceTheirPointAndTheirDepth) {
  GuideItem::Create(3, 2, 300, 600);
  GuideItem::Create(4, 0, 500, 900);
  auto popup = std::make_shared<ui::GComponent>();  // a popup opened after the hints
  ui::GRoot::Inst().AddChild(popup);
  const std::vector<GuideItem*> before = Shown();
  ASSERT_EQ(before.size(), 2u);
  // The coordinates are copied out now because RebuildAll replaces the items; the old pointers
  // serve afterwards as values to compare, not to read through.
  const ui::Vec2 first{before[0]->X(), before[0]->Y()}, second{before[1]->X(), before[1]->Y()};

  GuideItem::RebuildAll();
  const std::vector<GuideItem*> after = Shown();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_NE(after[0], before[0]) << "built anew";
  EXPECT_EQ(after[0]->Id(), 3);
  EXPECT_EQ(after[1]->Id(), 4);
  EXPECT_EQ(after[0]->X(), first.x);
  EXPECT_EQ(after[0]->Y(), first.y);
  EXPECT_EQ(after[1]->X(), second.x);
  EXPECT_EQ(after[1]->Y(), second.y);
  ui::GRoot& root = ui::GRoot::Inst();
  EXPECT_LT(root.GetChildIndex(after[1]), root.GetChildIndex(popup.get())) << "the popup stays above the hints";
  EXPECT_LT(root.GetChildIndex(after[0]), root.GetChildIndex(after[1]));
}

// The expected values are the point plus an offset per direction: rot 0 adds (-250, -300), so
// (100, 400) gives (-150, 100), and rot 2 adds (115, -93), giving (215, 307). The unlisted rot 7
// leaves the point as it is. PlaceFor may return negative values; it does not keep the hint on
// screen.
TEST_F(GuideItemTest, EachDirectionPlacesTheHintByItsOffset) {
  struct Case {
    int rot;
    float x, y;
  };
  // From the point (100, 400) the hint is pointed at.
  for (const Case& c :
       {Case{0, -150, 100}, Case{1, -150, 525}, Case{2, 215, 307}, Case{3, -500, 307}, Case{7, 100, 400}}) {
    ui::Vec2 p = GuideItem::PlaceFor(c.rot, 100, 400);
    EXPECT_EQ(p.x, c.x) << "rot " << c.rot;
    EXPECT_EQ(p.y, c.y) << "rot " << c.rot;
  }
}

TEST_F(GuideItemTest, AShownHintLeavesThePendingListAndIsNotOfferedAgain) {
  ASSERT_TRUE(PlayerUtil::CheckGuide(3));
  GuideItem::Create(3, 2, 300, 600);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->X(), 415);
  EXPECT_EQ(Shown()[0]->Y(), 507);
  EXPECT_FALSE(PlayerUtil::CheckGuide(3));
  auto& pending = GameData::Player()->GuideList;
  EXPECT_EQ(std::count(pending.begin(), pending.end(), 3), 0);
  // A plain component stands in as the target, added last so that NumChildren() - 1 finds it.
  ui::GRoot::Inst().AddChild(std::make_shared<ui::GComponent>());
  GuideItem::Offer(3, 2, *ui::GRoot::Inst().GetChildAt(ui::GRoot::Inst().NumChildren() - 1), 0, 0);
  EXPECT_EQ(Shown().size(), 1u) << "an id no longer pending is not offered";
}

TEST_F(GuideItemTest, TwoHintsShowTogetherAndEachClosesOnItsOwnTap) {
  GuideItem::Create(1, 0, 540, 700);
  GuideItem::Create(4, 3, 900, 1200);
  ASSERT_EQ(Shown().size(), 2u);
  GuideItem* first = Shown()[0];
  ui::InputSim::Tap(ui::InputSim::CenterOf(*first));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->Id(), 4);
}

// Direction 1 puts the hint at 60 - 250 = -190, which Create raises to 0, while y stays at 300 +
// 125 = 425.
TEST_F(GuideItemTest, AHintAtTheScreensEdgeStaysOnScreen) {
  GuideItem::Create(2, 1, 60, 300);  // 250 would reach out of the left edge
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->X(), 0);
  EXPECT_EQ(Shown()[0]->Y(), 425);
}

}  // namespace
}  // namespace pelto::test
