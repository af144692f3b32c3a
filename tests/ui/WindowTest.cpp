/*
 * Checks the life of a window from Show through its hooks to Hide and Dispose, and its place among
 * the root's children. LogWindow writes each hook into a log owned by the test, so order and
 * repetition can be compared as one list. Show leads to OnInit the first time only, then to
 * DoShowAnimation, which has to call OnShown itself; Hide leads to DoHideAnimation and from there
 * to OnHide.
 */
#include "UiTestEnv.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GWindow.h"
#include "platform/ui/InputSim.h"
#include "platform/ui/Tweener.h"

namespace pelto::ui::test {
namespace {

// Records the hooks; as a popup it scales its content in from 0.5 after OnShown.
class LogWindow : public GWindow {
 public:
  // Keeps a reference to the log, so the log must outlive the window.
  LogWindow(std::vector<std::string>& log, bool popup) : log_(log), popup_(popup) {}
  void OnInit() override {
    log_.push_back("init");
    auto content = std::make_shared<GComponent>();
    content->SetSize(400, 300);
    SetContentPane(content);
  }
  void OnShown() override {
    // -1 stands for a window without a content pane.
    log_.push_back("shown scale " + std::to_string(ContentPane() ? ContentPane()->ScaleX() : -1));
  }
  void OnHide() override { log_.push_back("hide"); }
  void DoShowAnimation() override {
    log_.push_back("show anim");
    // Called before the scale is set to 0.5, so OnShown still sees the content at full size.
    OnShown();
    if (!popup_) return;
    ContentPane()->SetPivot(0.5f, 0.5f);
    ContentPane()->SetScale(0.5f, 0.5f);
    ContentPane()->TweenScale({1, 1}, 0.2f);
  }
  // HideImmediately does the actual hiding and brings on OnHide; without this call the window
  // would stay up.
  void DoHideAnimation() override {
    log_.push_back("hide anim");
    HideImmediately();
  }

 private:
  std::vector<std::string>& log_;
  bool popup_;
};

class WindowTest : public UiTest {
 protected:
  std::vector<std::string> log;
};

TEST_F(WindowTest, HooksRunInOrderAndInitOnlyOnce) {
  auto w = std::make_shared<LogWindow>(log, false);
  w->Show();
  EXPECT_TRUE(w->IsShowing());
  w->Show();  // already showing: only brought to the top
  w->Hide();
  EXPECT_FALSE(w->IsShowing());
  w->Hide();  // not showing: nothing
  w->Show();
  EXPECT_EQ(log, (std::vector<std::string>{"init", "show anim", "shown scale 1.000000", "hide anim", "hide",
                                           "show anim", "shown scale 1.000000"}));
  w->Dispose();
  EXPECT_FALSE(w->IsShowing());
  EXPECT_TRUE(w->IsDisposed());
  EXPECT_EQ(GRoot::Inst().NumChildren(), 0);
  w->Show();  // refused
  EXPECT_FALSE(w->IsShowing());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(WindowTest, PopupScalesInAfterOnShown) {
  auto w = std::make_shared<LogWindow>(log, true);
  w->Show();
  EXPECT_EQ(log.back(), "shown scale 1.000000");  // OnShown ran before the scaling started
  EXPECT_FLOAT_EQ(w->ContentPane()->ScaleX(), 0.5f);
  // Half of the 12 frames that 0.2 s takes, so the scale lies strictly between its two ends.
  Frames(6);
  EXPECT_GT(w->ContentPane()->ScaleX(), 0.5f);
  EXPECT_LT(w->ContentPane()->ScaleX(), 1.0f);
  Frames(6);  // 0.2 s
  EXPECT_FLOAT_EQ(w->ContentPane()->ScaleX(), 1.0f);
  // Scaled about the centre: the middle stays put.
  EXPECT_EQ(w->ContentPane()->LocalToGlobal({200, 150}), (Vec2{200, 150}));
}

TEST_F(WindowTest, ShowingPutsTheWindowOnTopAndFullScreenFollowsTheRoot) {
  GRoot::Inst().SetScreenSize(1080, 1920);
  std::vector<std::string> log2;
  auto a = std::make_shared<LogWindow>(log, false);
  auto b = std::make_shared<LogWindow>(log2, false);
  a->Show();
  b->Show();
  a->MakeFullScreen();
  b->MakeFullScreen();
  EXPECT_EQ(a->ContentPane()->Width(), 1080);
  EXPECT_EQ(a->Height(), 1920);
  // Both windows cover the whole root, so the hit tells which one is on top.
  EXPECT_EQ(GRoot::Inst().HitTest({500, 500}), b->ContentPane());
  a->Show();
  EXPECT_EQ(GRoot::Inst().HitTest({500, 500}), a->ContentPane());
  // A touch on the lower window does not raise it.
  a->Hide();
  a->Show();
  b->Show();
  auto hole = b->ContentPane();
  // Lets the tap fall through b's content to window a beneath it; b must still be the upper child,
  // at index 1.
  hole->SetOpaque(false);
  InputSim::Tap({500, 500});
  EXPECT_EQ(GRoot::Inst().GetChildAt(1), b.get());
}

TEST_F(WindowTest, AddedObjectsGoOnTopOfTheRoot) {
  auto below = std::make_shared<GGraph>();
  below->SetSize(100, 100);
  auto above = std::make_shared<GGraph>();
  above->SetSize(100, 100);
  GRoot::Inst().AddChild(below);
  GRoot::Inst().AddChild(above);
  EXPECT_EQ(GRoot::Inst().HitTest({50, 50}), above.get());
  // Adding a child that is already there moves it to the top.
  GRoot::Inst().AddChild(below);
  EXPECT_EQ(GRoot::Inst().HitTest({50, 50}), below.get());
}

}  // namespace
}  // namespace pelto::ui::test
