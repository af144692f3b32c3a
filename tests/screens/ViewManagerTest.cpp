// The view manager's cache, disposal and show order, and the panel hooks.
#include <gmock/gmock.h>

#include "ProbePanels.h"
#include "ScreenTestEnv.h"
#include "app/ResourcesManager.h"
#include "platform/ui/InputSim.h"

namespace pelto::test {
namespace {

using ::testing::ElementsAre;

class ViewManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseFixtureAssets("screens-ui");
    // The tests compare the whole log with an exact list, so entries left from earlier work would
    // fail them.
    HookLog().clear();
  }
};

TEST_F(ViewManagerTest, FirstFetchBuildsAndBindsBeforeReturningAndShowsNothing) {
  ProbePage* p = Views().GetView<ProbePage>("Probe");
  ASSERT_NE(p, nullptr);
  // The order is the contract: the content exists when OnInit runs, and all of it is over before
  // GetView returns. No OnShown entry may appear, since fetching is not showing.
  EXPECT_THAT(HookLog(), ElementsAre("ctor", "setItemExtension", "OnInit with content", "built"));
  EXPECT_TRUE(p->IsInited());
  EXPECT_NE(p->okbtn, nullptr);
  EXPECT_NE(p->label, nullptr);
  EXPECT_NE(p->c1, nullptr);
  EXPECT_TRUE(Views().CheckViewCreated("Probe"));
  EXPECT_TRUE(Views().ShownViews().empty());
  EXPECT_EQ(AppMain::Inst().ResMgr()->PackageCount("Probe"), 1);
}

TEST_F(ViewManagerTest, HiddenPanelIsTheSameWithItsStateDisposedOneIsRebuilt) {
  ProbePage* p = Views().GetView<ProbePage>("Probe");
  // Panels are told apart by this copied number rather than by pointer: it can still be compared
  // after Dispose, and a rebuilt panel could land at the old address.
  int serial = p->Serial;
  p->Show();
  ASSERT_EQ(ui::InputSim::ClickPath(*p->ContentPane(), "okbtn"), "");
  p->c1->SetSelectedIndex(1);
  p->Hide();
  EXPECT_TRUE(Views().ShownViews().empty());

  ProbePage* again = Views().GetView<ProbePage>("Probe");
  EXPECT_EQ(again->Serial, serial);
  // The one click made before hiding is still counted, and the controller page set above is kept
  // too.
  EXPECT_EQ(again->Clicks, 1);
  EXPECT_EQ(again->c1->SelectedIndex(), 1);
  again->Show();
  ASSERT_EQ(ui::InputSim::ClickPath(*again->ContentPane(), "okbtn"), "");
  EXPECT_EQ(again->Clicks, 2) << "the bindings survive hiding";

  again->Dispose();
  EXPECT_FALSE(Views().CheckViewCreated("Probe"));
  EXPECT_TRUE(Views().ShownViews().empty());
  ProbePage* fresh = Views().GetView<ProbePage>("Probe");
  EXPECT_NE(fresh->Serial, serial);
  EXPECT_EQ(fresh->Clicks, 0);
  EXPECT_EQ(fresh->c1->SelectedIndex(), 0);
  // The package reference of the first build is kept; the second adds one.
  EXPECT_EQ(AppMain::Inst().ResMgr()->PackageCount("Probe"), 2);
}

TEST_F(ViewManagerTest, ShownViewsAreListedBottomToTopAndAShowAgainGoesOnTop) {
  auto* a = Views().GetView<ProbePage>("A");
  auto* b = Views().GetView<ProbePopup>("B");
  a->Show();
  b->Show();
  EXPECT_THAT(Views().ShownViews(), ElementsAre("A", "B"));
  // Showing a view that is already up moves its entry instead of adding a second: A, B becomes B,
  // A.
  a->Show();
  EXPECT_THAT(Views().ShownViews(), ElementsAre("B", "A"));
  Views().HideView("A");
  EXPECT_THAT(Views().ShownViews(), ElementsAre("B"));
  EXPECT_TRUE(Views().IsShown("B"));
  EXPECT_FALSE(Views().IsShown("A"));
  // Disposing takes the view out of both the shown list and the cache. Hiding, as done to A above,
  // takes it out of the shown list alone.
  Views().DisposeView("B");
  EXPECT_TRUE(Views().ShownViews().empty());
  EXPECT_FALSE(Views().CheckViewCreated("B"));
  EXPECT_TRUE(Views().CheckViewCreated("A"));
}

TEST_F(ViewManagerTest, AViewNameHoldsOneClassAndOnlyItsOwnPanelLeavesTheCache) {
  Views().GetView<ProbePage>("Probe");
  // The name is the cache key, so asking for it with another class gives null and a logged error,
  // not a wrongly typed pointer.
  EXPECT_EQ(Views().GetView<OtherPanel>("Probe"), nullptr);
  EXPECT_THAT(Errors(), ElementsAre("view Probe is cached as another panel class"));

  // A panel built outside the manager under the same name does not drop the
  // cached one when it goes.
  auto stray = std::make_shared<ProbePage>();
  stray->Dispose();
  EXPECT_TRUE(Views().CheckViewCreated("Probe"));
  Views().RemoveView("NotThere");
  EXPECT_TRUE(Views().CheckViewCreated("Probe"));
}

// The caller still gets a panel, not null, so a non-null result does not prove there is content.
// IsInited tells the two apart.
TEST_F(ViewManagerTest, APanelWithoutNamesLogsAndStaysEmpty) {
  NamelessPanel* p = Views().GetView<NamelessPanel>("Nameless");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ContentPane(), nullptr);
  EXPECT_FALSE(p->IsInited());
  EXPECT_THAT(Errors(), ElementsAre("Nameless pkgName or objName is null"));
}

TEST_F(ViewManagerTest, OnShownRunsOnEveryShowAndOnInitOnce) {
  ProbePage* p = Views().GetView<ProbePage>("Probe");
  // Drops the entries of the build, so a second OnInit would show up in the list below.
  HookLog().clear();
  p->Show();
  p->Hide();
  p->Show();
  EXPECT_THAT(HookLog(), ElementsAre("OnShown", "OnShown"));
}

TEST_F(ViewManagerTest, APopupScalesInFromHalfAboutItsCentreAfterOnShownAPageDoesNot) {
  ProbePopup* popup = Views().GetView<ProbePopup>("Pop");
  ui::GComponent* content = popup->ContentPane();
  EXPECT_FLOAT_EQ(content->PivotX(), 0.5f);
  EXPECT_FLOAT_EQ(content->PivotY(), 0.5f);
  popup->Show();
  // The panel recorded this value inside OnShown. By the time Show returns the content is already
  // at half size.
  EXPECT_FLOAT_EQ(popup->ScaleAtShown, 1.0f) << "OnShown runs before the scaling starts";
  EXPECT_FLOAT_EQ(content->ScaleX(), 0.5f);
  // Twelve frames make up the 0.2 s, so after six the scale must lie strictly between its two
  // ends.
  Frames(6);
  EXPECT_GT(content->ScaleX(), 0.5f);
  EXPECT_LT(content->ScaleX(), 1.0f);
  Frames(6);  // 0.2 s
  EXPECT_FLOAT_EQ(content->ScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(content->ScaleY(), 1.0f);
  // The centre stays put while it scales.
  popup->Hide();
  popup->Show();
  // The second Show has just put the scale back to half, so this measures the centre while scaled.
  // It must fall on 540, 960, the middle of the 1080 x 1920 design, which needs the pivot at 0.5,
  // 0.5.
  ui::Vec2 centre = content->LocalToGlobal({content->Width() / 2, content->Height() / 2});
  EXPECT_NEAR(centre.x, 540, 0.01);
  EXPECT_NEAR(centre.y, 960, 0.01);

  ProbePage* page = Views().GetView<ProbePage>("Page");
  page->Show();
  EXPECT_FLOAT_EQ(page->ContentPane()->ScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(page->ContentPane()->PivotX(), 0.0f);
}

TEST_F(ViewManagerTest, EscapeHidesTheTopPopupAndLeavesAPage) {
  auto* page = Views().GetView<ProbePage>("Page");
  auto* popup = Views().GetView<ProbePopup>("Pop");
  page->Show();
  popup->Show();
  // The result tells whether a popup was hidden. With the page on top the second call returns
  // false and changes nothing.
  EXPECT_TRUE(Views().EscapeTop());
  EXPECT_THAT(Views().ShownViews(), ElementsAre("Page"));
  EXPECT_TRUE(Views().CheckViewCreated("Pop")) << "hidden, still cached";
  EXPECT_FALSE(Views().EscapeTop());
  EXPECT_THAT(Views().ShownViews(), ElementsAre("Page"));
}

}  // namespace
}  // namespace pelto::test
