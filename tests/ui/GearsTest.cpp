/*
 * Checks that switching a controller's page changes the look of a component's children, and that
 * the controller reports its own changes. The parameterised suite walks one panel through a
 * sequence of pages and compares its children with a table row after each switch, so a page
 * entered a second time must look as it did at first. The other suite listens to onChanged, lets a
 * listener destroy the controller's owner, and drives a toggle by simulated touches. The tests
 * load the Demo package before they create objects from it by name.
 */
#include "UiTestEnv.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GList.h"
#include "platform/ui/InputSim.h"

namespace pelto::ui::test {
namespace {

// What DemoPanel's gears give on each page of "c1".
struct PageLook {
  int page;
  float titleY;
  std::string titleText;
  float panelAlpha;
  bool panelGrayed;
  bool listShown;
  float maskHeight;
  std::string icon;
};

class GearsTest : public UiTest, public ::testing::WithParamInterface<std::vector<int>> {};

// The test indexes this table by page number, so the row order must follow the pages and a
// sequence may only name 0 or 1.
const PageLook kPages[] = {
    {0, 40, "Pelto [color=#fdbe46]UI[/color] demo", 1.0f, false, false, 120, "ui://Demo/star"},
    {1, 10, "The [color=#66ccff]list[/color] page", 0.5f, true, true, 60, "GameUI/DemoImages/badge"},
};

TEST_P(GearsTest, EachPageGivesItsValuesAndOthersTheDefaults) {
  UIPackage::AddPackage("GameUI/Demo");
  auto panel = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "DemoPanel"));
  ASSERT_TRUE(panel);
  Controller* c1 = panel->GetController("c1");
  ASSERT_TRUE(c1);
  // The panel is kept for the whole sequence. With {1, 0} the title goes to y 10 and must come
  // back to 40, so a value left over from page 1 would fail here.
  for (int page : GetParam()) {
    c1->SetSelectedIndex(page);
    const PageLook& want = kPages[page];
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(panel->GetChild("title")->Y(), want.titleY);
    EXPECT_EQ(panel->GetChild("title")->X(), 40);
    EXPECT_EQ(panel->GetChild("title")->Text(), want.titleText);
    EXPECT_FLOAT_EQ(panel->GetChild("panel")->Alpha(), want.panelAlpha);
    EXPECT_EQ(panel->GetChild("panel")->Grayed(), want.panelGrayed);
    EXPECT_EQ(panel->GetChild("list")->IsShown(), want.listShown);
    EXPECT_TRUE(panel->GetChild("list")->Visible());  // the gear does not touch the own flag
    EXPECT_EQ(panel->GetChild("mask")->Height(), want.maskHeight);
    EXPECT_EQ(panel->GetChild("mask")->Width(), 1080);
    EXPECT_EQ(panel->GetChild("mapskill")->Icon(), want.icon);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, GearsTest,
                         ::testing::Values(std::vector<int>{0}, std::vector<int>{1}, std::vector<int>{1, 0},
                                           std::vector<int>{0, 1, 0, 1}));

class ControllerTest : public UiTest {};

TEST_F(ControllerTest, ChangesAreAnnouncedAndBadPagesRefused) {
  UIPackage::AddPackage("GameUI/Demo");
  auto card = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "Card"));
  Controller* c1 = card->GetController("c1");
  std::vector<int> seen;
  // The event carries the new page index as an int; any_cast throws if the type differs.
  c1->onChanged.Add([&](EventContext& e) { seen.push_back(std::any_cast<int>(e.data)); });
  c1->SetSelectedIndex(2);
  EXPECT_EQ(card->GetChild("name")->Text(), "Spell");
  c1->SetSelectedIndex(2);  // no change, no event
  c1->SetSelectedIndex(3);  // no such page
  // Neither the repeated call nor the refused one moved the indices: the step from 0 to 2 is still
  // the last change.
  EXPECT_EQ(c1->SelectedIndex(), 2);
  EXPECT_EQ(c1->PreviousIndex(), 0);
  EXPECT_EQ(seen, std::vector<int>{2});
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no page 3"), std::string::npos);
  c1->SetSelectedIndex(0);
  EXPECT_EQ(card->GetChild("name")->Text(), "Strike");
}

TEST_F(ControllerTest, AListenerMayDestroyTheOwnerMidDelivery) {
  UIPackage::AddPackage("GameUI/Demo");
  auto card = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "Card"));
  std::weak_ptr<GComponent> watch = card;
  bool later = false;
  // This raw pointer dangles once SetSelectedIndex(1) below returns, so nothing after that call
  // may use it.
  Controller* c1 = card->GetController("c1");
  c1->onChanged.Add([&] { card.reset(); });  // the last owner: the controller goes with it
  c1->onChanged.Add([&] { later = true; });
  c1->SetSelectedIndex(1);
  EXPECT_TRUE(watch.expired());
  // The second listener was registered before the change, yet must not run once the first has
  // destroyed the controller.
  EXPECT_FALSE(later);
}

TEST_F(ControllerTest, ButtonStateDrivesItsButtonController) {
  UIPackage::AddPackage("GameUI/Demo");
  auto panel = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "DemoPanel"));
  GRoot::Inst().AddChild(panel);
  auto* toggle = panel->GetChild<GButton>("toggle");
  ASSERT_TRUE(toggle);
  // The point is computed once and reused for the later touches, which works as long as the toggle
  // stays in place.
  Vec2 c = InputSim::CenterOf(*toggle);
  InputSim::TouchDown(c);
  EXPECT_EQ(toggle->GetController("button")->SelectedPage(), "down");
  InputSim::TouchUp(c);
  EXPECT_TRUE(toggle->Selected());
  EXPECT_EQ(toggle->GetController("button")->SelectedPage(), "selected");
  EXPECT_TRUE(toggle->GetChild("tick")->IsShown());
  InputSim::Tap(c);
  EXPECT_FALSE(toggle->Selected());
  EXPECT_FALSE(toggle->GetChild("tick")->IsShown());
}

}  // namespace
}  // namespace pelto::ui::test
