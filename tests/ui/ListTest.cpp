/*
 * Exercises a list built from the Demo package: filling it through a renderer and a pool, laying
 * items out, selecting, clicking and scrolling. The fixture puts the panel on the root, switches
 * to the page that shows the list, and installs a renderer and a click listener that record into
 * its fields. Tests then change the item count or tap items, and compare the list's state with
 * those records. Most expected positions follow from the item height of 80 plus the gap of 8.
 */
#include "UiTestEnv.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GList.h"
#include "platform/ui/InputSim.h"

namespace pelto::ui::test {
namespace {

// The demo's list: items "Item" (500 x 80 radio buttons), gap 8, in a 500 x 400 rect at (40, 660).
class ListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UIPackage::AddPackage("GameUI/Demo");
    panel = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "DemoPanel"));
    GRoot::Inst().AddChild(panel);
    list = panel->GetChild<GList>("list");
    list->SetVisible(true);
    // On the controller's other page the list is not shown, even with its own visible flag set,
    // and the taps could not reach it.
    panel->GetController("c1")->SetSelectedIndex(1);  // the list's page
    // Set before the tests call SetNumItems, so that the items they ask for pass through it and
    // are counted.
    list->itemRenderer = [this](int i, GObject* item) {
      ++rendered;
      item->SetText("row " + std::to_string(i));
    };
    // The event's data is the clicked item as a GObject pointer; it is turned into its index so
    // that tests can compare plain numbers.
    list->onClickItem.Add(
        [this](EventContext& e) { clicked.push_back(list->GetChildIndex(std::any_cast<GObject*>(e.data))); });
  }
  // Taps the item's centre on screen, so it only clicks an item whose centre is inside the list's
  // visible rect.
  void TapItem(int i) { InputSim::Tap(InputSim::CenterOf(*list->GetChildAt(i))); }
  std::shared_ptr<GComponent> panel;
  // Points into the panel's tree, so it is valid only while the panel is alive.
  GList* list = nullptr;
  int rendered = 0;
  std::vector<int> clicked;
};

TEST_F(ListTest, RendersEachItemAndReusesPooledOnes) {
  list->SetNumItems(6);
  EXPECT_EQ(rendered, 6);
  ASSERT_EQ(list->NumItems(), 6);
  EXPECT_EQ(list->GetChildAt(5)->Text(), "row 5");
  EXPECT_EQ(list->GetChildAt(5)->Y(), 5 * 88);
  // The last item has no gap after it: 6 * 88 - 8 = 520.
  EXPECT_EQ(list->ContentSize().y, 6 * 88 - 8);
  GObject* fifth = list->GetChildAt(4);
  list->SetNumItems(2);
  EXPECT_EQ(list->NumItems(), 2);
  list->SetNumItems(5);
  EXPECT_EQ(list->GetChildAt(4), fifth);  // came back from the pool
  // The pooled item went through the renderer again on its return.
  EXPECT_EQ(list->GetChildAt(4)->Text(), "row 4");
  list->SetNumItems(0);
  EXPECT_EQ(list->NumItems(), 0);
  list->ResizeToFit();
  // With no items the height is 0, and no gap is subtracted from it.
  EXPECT_EQ(list->Height(), 0);
}

// The battle's treasure and buff rows and the tips' lists add their items
// one by one; each takes its slot at once, not the first one's.
TEST_F(ListTest, ItemsAddedOneByOneAreLaidOut) {
  list->RemoveChildrenToPool();
  for (int i = 0; i < 3; ++i) list->AddItemFromPool();
  ASSERT_EQ(list->NumItems(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list->GetChildAt(i)->Y(), i * 88) << "item " << i;
  // The second round works on items that still had a position from the first, so a stale one would
  // show up here.
  list->RemoveChildrenToPool();
  list->AddItemFromPool();
  list->AddItemFromPool();
  EXPECT_EQ(list->GetChildAt(1)->Y(), 88) << "items from the pool too";
}

TEST_F(ListTest, SingleSelectionFollowsClicks) {
  list->SetNumItems(3);
  TapItem(1);
  EXPECT_EQ(list->SelectedIndex(), 1);
  TapItem(2);
  TapItem(2);  // a selected item stays selected
  EXPECT_EQ(list->SelectedIndex(), 2);
  EXPECT_EQ(list->Selection(), std::vector<int>{2});
  // The second tap on item 2 is still reported, although it changed nothing in the selection.
  EXPECT_EQ(clicked, (std::vector<int>{1, 2, 2}));
  EXPECT_FALSE(static_cast<GButton*>(list->GetChildAt(1))->Selected());
  EXPECT_EQ(static_cast<GComponent*>(list->GetChildAt(2))->GetController("button")->SelectedPage(), "selected");
  list->SetSelectedIndex(0);
  EXPECT_EQ(list->Selection(), std::vector<int>{0});
  list->ClickItem(1);  // a tap without a touch
  EXPECT_EQ(list->Selection(), std::vector<int>{1});
  EXPECT_EQ(clicked.back(), 1);
  list->ClearSelection();
  EXPECT_EQ(list->SelectedIndex(), -1);
}

TEST_F(ListTest, ClickPathNumbersListItems) {
  list->SetNumItems(3);
  EXPECT_EQ(InputSim::ClickPath(*panel, "list/2"), "");
  EXPECT_EQ(list->SelectedIndex(), 2);
  // The error texts give both the count and the index asked for; neither failing path clicks
  // anything, as the last check shows.
  EXPECT_EQ(InputSim::ClickPath(*panel, "list/5"), "list \"list\" has 3 items, no item 5");
  EXPECT_EQ(InputSim::ClickPath(*panel, "list/1/title/x"),
            "\"x\" is under an object without children in \"list/1/title/x\"");
  EXPECT_EQ(clicked, std::vector<int>{2});
}

TEST_F(ListTest, MultipleSelectionTogglesAndNoneKeepsNothing) {
  list->SetNumItems(3);
  list->SetSelectionMode(ListSelectionMode::Multiple);
  TapItem(0);
  TapItem(2);
  EXPECT_EQ(list->Selection(), (std::vector<int>{0, 2}));
  TapItem(0);
  EXPECT_EQ(list->Selection(), std::vector<int>{2});
  list->ClearSelection();
  list->SetSelectionMode(ListSelectionMode::None);
  TapItem(1);
  EXPECT_TRUE(list->Selection().empty());
  // Clicks are reported in each mode, even for item 1, which mode None does not select.
  EXPECT_EQ(clicked, (std::vector<int>{0, 2, 0, 1}));
}

TEST_F(ListTest, DisabledListTakesNoClicksAndLooksGrey) {
  list->SetNumItems(3);
  list->SetEnabled(false);
  TapItem(1);
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(list->SelectedIndex(), -1);
  // The item is grey through its list; only the list itself was disabled.
  EXPECT_TRUE(list->GetChildAt(1)->IsGrayedInTree());
  list->SetEnabled(true);
  TapItem(1);
  EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ListTest, ItemsOutsideTheRectAreClippedUntilScrolledIn) {
  list->SetNumItems(8);  // 8 * 88 - 8 = 696 tall in a 400-tall list
  // Item 6 starts at 6 * 88 = 528 and its centre is at 568, below the list's 400, so the tap at
  // that point must be clipped away.
  Vec2 seventh = InputSim::CenterOf(*list->GetChildAt(6));
  EXPECT_GT(seventh.y, list->LocalToGlobal({0, 400}).y);
  InputSim::Tap(seventh);
  EXPECT_TRUE(clicked.empty());
  // Drag the list up by 300: the seventh item comes into view, and the drag is no click.
  Vec2 start = list->LocalToGlobal({250, 350});
  InputSim::Drag(start, {start.x, start.y - 300}, 6);
  EXPECT_TRUE(clicked.empty());
  EXPECT_NEAR(list->ScrollPos().y, 296, 1e-3);  // clamped to the content: 696 - 400
  // After scrolling by 296 the same centre is at 568 - 296 = 272, inside the rect, so the tap now
  // reaches it.
  TapItem(6);
  EXPECT_EQ(clicked, std::vector<int>{6});
  list->ScrollToView(0);
  EXPECT_EQ(list->ScrollPos().y, 0);
}

TEST_F(ListTest, FlowLayoutWrapsByItemCount) {
  list->SetLayout(ListLayout::FlowHorizontal);
  list->SetLineItemCount(2);
  // The first gap is between lines, the second between items in a line: the second item starts at
  // x 100 + 4 = 104 and the second line at y 50 + 10 = 60.
  list->SetGaps(10, 4);
  for (int i = 0; i < 3; ++i) list->GetChildAt(i)->SetSize(100, 50);
  // Items were resized directly, so the layout is run again before their positions are read.
  list->ArrangeItems();
  EXPECT_EQ(list->GetChildAt(1)->XY(), (Vec2{104, 0}));
  EXPECT_EQ(list->GetChildAt(2)->XY(), (Vec2{0, 60}));
}

}  // namespace
}  // namespace pelto::ui::test
