/*
 * Drives simulated touches through small object trees built by hand and checks where they land and
 * which events follow. The Box and Graph helpers place objects under GRoot, InputSim then presses,
 * moves and releases at global points, and listeners append to local logs that are compared at the
 * end. The suites go from coordinate conversion and hit testing to clicks, focus and sliders, and
 * then to dragging and dropping. Since the points are global, the expected results depend on the
 * rectangles, scales and child order set up in each test.
 */
#include "UiTestEnv.h"
#include "platform/ui/DragDropManager.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/InputSim.h"

namespace pelto::ui::test {
namespace {

// The rect is in the parent's space. Without a parent the box stays detached, and the returned
// pointer is then its only owner.
std::shared_ptr<GComponent> Box(const std::string& name, Rect r, GComponent* parent = nullptr) {
  auto c = std::make_shared<GComponent>();
  c->name = name;
  c->SetXY(r.x, r.y);
  c->SetSize(r.w, r.h);
  if (parent) parent->AddChild(c);
  return c;
}

// Unlike Box, this needs a parent: the pointer is dereferenced unchecked.
std::shared_ptr<GGraph> Graph(const std::string& name, Rect r, GComponent* parent) {
  auto g = std::make_shared<GGraph>();
  g->name = name;
  g->SetXY(r.x, r.y);
  g->SetSize(r.w, r.h);
  parent->AddChild(g);
  return g;
}

class HitTest : public UiTest {
 protected:
  // A 200x200 parent centred on (200, 200), turned 90 degrees and doubled:
  // it covers (0..400, 0..400); its child at local (0, 0, 50, 20) lands on
  // global x 360..400, y 0..100.
  void SetUp() override {
    UiTest::SetUp();
    parent = Box("parent", {100, 100, 200, 200}, &GRoot::Inst());
    // Turning and scaling happen about the centre. Local (0, 0) is 100 left and 100 above it,
    // which doubles to (-200, -200), turns to (200, -200) and so lands on global (400, 0).
    parent->SetPivot(0.5f, 0.5f);
    parent->SetRotation(90);
    parent->SetScale(2, 2);
    child = Graph("child", {0, 0, 50, 20}, parent.get());
  }
  std::shared_ptr<GComponent> parent;
  std::shared_ptr<GGraph> child;
};

TEST_F(HitTest, ConversionsThroughRotatedAndScaledParents) {
  struct Case {
    Vec2 local, global;
  };
  // Worked for the last case: (25, 10) is (-75, -90) from the centre, doubled (-150, -180), turned
  // (180, -150), which gives global (380, 50). The way back must return the local point, within a
  // tolerance because of the rotation's rounding.
  for (Case c :
       {Case{{0, 0}, {400, 0}}, Case{{50, 0}, {400, 100}}, Case{{0, 20}, {360, 0}}, Case{{25, 10}, {380, 50}}}) {
    Vec2 g = child->LocalToGlobal(c.local);
    EXPECT_NEAR(g.x, c.global.x, 1e-3);
    EXPECT_NEAR(g.y, c.global.y, 1e-3);
    Vec2 back = child->GlobalToLocal(c.global);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
  }
}

TEST_F(HitTest, TopmostObjectUnderThePoint) {
  struct Case {
    Vec2 at;
    const GObject* want;
  };
  // The child covers only x 360..400, y 0..100, so (380, 150) falls to the parent below it. (425,
  // 50) is past the parent's right edge at 400, and there the result is null, not the root.
  for (Case c : {Case{{380, 50}, child.get()}, Case{{380, 150}, parent.get()}, Case{{30, 10}, parent.get()},
                 Case{{425, 50}, nullptr}, Case{{60, 30}, parent.get()}}) {
    EXPECT_EQ(GRoot::Inst().HitTest(c.at), c.want) << c.at.x << "," << c.at.y;
  }
  // Hidden and untouchable objects let the touch through; sorting order wins over child order.
  child->SetVisible(false);
  EXPECT_EQ(GRoot::Inst().HitTest({380, 50}), parent.get());
  child->SetVisible(true);
  child->SetTouchable(false);
  EXPECT_EQ(GRoot::Inst().HitTest({380, 50}), parent.get());
  child->SetTouchable(true);
  // It has the child's exact rect and was added later, so it lies on top until the child gets a
  // higher sorting order.
  auto over = Graph("over", {0, 0, 50, 20}, parent.get());
  EXPECT_EQ(GRoot::Inst().HitTest({380, 50}), over.get());
  child->SetSortingOrder(5);
  EXPECT_EQ(GRoot::Inst().HitTest({380, 50}), child.get());
  // An untouchable parent takes its whole subtree out of hit testing, although the child itself is
  // still touchable.
  parent->SetTouchable(false);
  EXPECT_EQ(GRoot::Inst().HitTest({380, 50}), nullptr);
}

TEST_F(HitTest, PivotAsAnchorPlacesThePivot) {
  auto card = Box("card", {540, 300, 200, 280}, &GRoot::Inst());
  // With the pivot as anchor, (540, 300) is where the bottom middle goes, so the top left is 540 -
  // 0.5 * 200 = 440 and 300 - 1 * 280 = 20. Without the anchor flag the same position means the
  // top left again.
  card->SetPivot(0.5f, 1, true);
  EXPECT_EQ(card->GlobalPosition(), (Vec2{440, 20}));
  card->SetPivot(0.5f, 1, false);
  EXPECT_EQ(card->GlobalPosition(), (Vec2{540, 300}));
}

TEST_F(HitTest, ClippedComponentsHitChildrenOnlyInsideTheirRect) {
  auto clip = Box("clip", {500, 500, 100, 100}, &GRoot::Inst());
  auto inner = Graph("inner", {0, 50, 100, 100}, clip.get());
  // The inner graph covers global y 550..650 while its parent ends at 600, so y 620 is outside the
  // parent but still hits the child until clipping is on.
  EXPECT_EQ(GRoot::Inst().HitTest({550, 620}), inner.get());
  clip->SetClipChildren(true);
  EXPECT_EQ(GRoot::Inst().HitTest({550, 620}), nullptr);
  // Scrolling by 50 moves the inner graph up to y 500..600, which brings it under a point that was
  // above it before.
  clip->SetScrollPos({0, 50});
  EXPECT_EQ(GRoot::Inst().HitTest({550, 510}), inner.get());
}

class TouchTest : public UiTest {};

TEST_F(TouchTest, ClicksBubbleUpAndStopWhenAsked) {
  auto outer = Box("outer", {0, 0, 300, 300}, &GRoot::Inst());
  auto btn = Graph("btn", {10, 10, 50, 50}, outer.get());
  std::vector<std::string> log;
  btn->onTouchBegin.Add([&] { log.push_back("btn down"); });
  // While the event bubbles, the initiator stays the object that was touched and the sender is the
  // one whose listener is running.
  btn->onClick.Add([&](EventContext& e) {
    log.push_back("btn click");
    EXPECT_EQ(e.initiator, btn.get());
  });
  outer->onClick.Add([&](EventContext& e) {
    log.push_back("outer click");
    EXPECT_EQ(e.sender, outer.get());
  });
  InputSim::Tap({20, 20});
  EXPECT_EQ(log, (std::vector<std::string>{"btn down", "btn click", "outer click"}));
  log.clear();
  // This listener is added after the logging one, so "btn click" is still recorded; stopping the
  // event only keeps it from reaching the outer box.
  btn->onClick.Add([](EventContext& e) { e.StopPropagation(); });
  InputSim::Tap({20, 20});
  EXPECT_EQ(log, (std::vector<std::string>{"btn down", "btn click"}));
}

TEST_F(TouchTest, NoClickAfterMovingAwayOrEndingElsewhere) {
  auto btn = Box("btn", {0, 0, 100, 100}, &GRoot::Inst());
  auto other = Box("other", {200, 0, 100, 100}, &GRoot::Inst());
  int clicks = 0, ends = 0;
  btn->onClick.Add([&] { ++clicks; });
  btn->onTouchEnd.Add([&] { ++ends; });
  InputSim::TouchDown({50, 50});
  InputSim::TouchUp({250, 50});        // released over another object: the touch still ends here
  InputSim::Drag({10, 50}, {80, 50});  // moved more than the click distance
  InputSim::TouchDown({50, 50});
  InputSim::TouchMove({55, 52});  // a small wobble is still a click
  InputSim::TouchUp({55, 52});
  // Only the wobbling touch, which moved by (5, 2), counts as a click, but all three touches
  // report their end to the object they began on.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ends, 3);
}

TEST_F(TouchTest, ALostReleaseEndsTheOldTouchWithoutAClick) {
  auto btn = Box("btn", {0, 0, 100, 100}, &GRoot::Inst());
  int clicks = 0, ends = 0;
  btn->onClick.Add([&] { ++clicks; });
  btn->onTouchEnd.Add([&] { ++ends; });
  InputSim::TouchDown({50, 50});
  // A second press on a touch that is still down first ends the old one, so the end count is
  // already 1 before any release.
  InputSim::TouchDown({60, 60});  // the release of the first never came
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 0);
  InputSim::TouchUp({60, 60});
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, TouchesAreTrackedByIdAndMouseIsTouchZero) {
  auto a = Box("a", {0, 0, 100, 100}, &GRoot::Inst());
  auto b = Box("b", {200, 0, 100, 100}, &GRoot::Inst());
  std::vector<int> aIds, bIds;
  a->onClick.Add([&](EventContext& e) { aIds.push_back(e.touchId); });
  b->onClick.Add([&](EventContext& e) { bIds.push_back(e.touchId); });
  // The two touches overlap and are released in the opposite order, so mixing up their state would
  // give a click the wrong id or the wrong box.
  InputSim::TouchDown({50, 50}, 0);
  InputSim::TouchDown({250, 50}, 3);
  InputSim::TouchUp({250, 50}, 3);
  InputSim::TouchUp({50, 50}, 0);
  EXPECT_EQ(aIds, std::vector<int>{0});
  EXPECT_EQ(bIds, std::vector<int>{3});
}

TEST_F(TouchTest, SliderAndTextInputTakeTheirInput) {
  auto panel = Box("panel", {0, 0, 1080, 600}, &GRoot::Inst());
  auto slider = std::make_shared<GSlider>();
  slider->SetXY(100, 100);
  slider->SetSize(400, 30);
  slider->SetWholeNumbers(true);
  panel->AddChild(slider);
  std::vector<double> changes;
  slider->onChanged.Add([&] { changes.push_back(slider->Value()); });
  // The slider spans x 100..500, so the press at 200 gives (200 - 100) / 400 = 25 percent. The two
  // drag steps reach 300 and 400, which gives 50 and 75.
  InputSim::Drag({200, 110}, {400, 110}, 2);
  EXPECT_EQ(changes, (std::vector<double>{25, 50, 75}));

  auto input = std::make_shared<GTextInput>();
  input->SetXY(100, 200);
  input->SetSize(400, 50);
  input->SetMaxLength(5);
  panel->AddChild(input);
  EXPECT_FALSE(InputSim::Type("x"));  // nothing has the focus yet
  // The tap lies inside the input's rect and gives it the focus that Type needs.
  InputSim::Tap({150, 220});
  // The text has six code points, so the limit of 5 drops the "!". Each "ä" takes two bytes in
  // UTF-8, so a limit counted in bytes would cut it earlier.
  ASSERT_TRUE(InputSim::Type("Päivä!"));
  EXPECT_EQ(input->Text(), "Päivä");  // five code points
  // Deleting removes the whole "ä", not just its last byte.
  input->DeleteBackward();
  EXPECT_EQ(input->Text(), "Päiv");
  InputSim::Tap({900, 500});  // a touch elsewhere takes the focus away
  EXPECT_FALSE(InputSim::Type("x"));
}

TEST_F(TouchTest, ClickPathReportsWhatStopsTheClick) {
  auto screen = Box("screen", {0, 0, 1080, 1920}, &GRoot::Inst());
  auto frame = Box("frame", {100, 100, 400, 400}, screen.get());
  auto ok = Graph("ok", {10, 10, 100, 50}, frame.get());
  int clicks = 0;
  ok->onClick.Add([&] { ++clicks; });
  // An empty string means that the click went through; otherwise the result says what stopped it.
  EXPECT_EQ(InputSim::ClickPath(*screen, "frame/ok"), "");
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(InputSim::ClickPath(*screen, "frame/nope").find("no child"), std::string::npos);
  auto spot = Graph("spot", {150, 125, 20, 20}, screen.get());  // over the button's centre only
  // The button covers (110..210, 110..160) and its centre (160, 135) is under the spot. The click
  // must therefore find another point of the button that is free.
  EXPECT_EQ(InputSim::ClickPath(*screen, "frame/ok"), "");
  EXPECT_EQ(clicks, 2);
  auto mask = Graph("mask", {0, 0, 1080, 1920}, screen.get());
  // The mask covers the whole screen, so no point of the button is left to try and the result
  // names the object in the way.
  EXPECT_EQ(InputSim::ClickPath(*screen, "frame/ok"), "\"frame/ok\" is covered by \"mask\"");
  mask->RemoveFromParent();
  frame->SetVisible(false);
  EXPECT_NE(InputSim::ClickPath(*screen, "frame/ok").find("hidden"), std::string::npos);
  EXPECT_EQ(clicks, 2);
}

class DragDropTest : public UiTest {};

TEST_F(DragDropTest, DraggableObjectFollowsTheTouchInItsParentsSpace) {
  auto layer = Box("layer", {100, 0, 500, 500}, &GRoot::Inst());
  layer->SetScale(2, 2);
  auto piece = Graph("piece", {10, 10, 40, 40}, layer.get());
  piece->SetDraggable(true);
  std::vector<std::string> log;
  piece->onDragStart.Add([&] { log.push_back("start"); });
  piece->onDragEnd.Add([&] { log.push_back("end"); });
  piece->onClick.Add([&] { log.push_back("click"); });
  // Grabbed at its centre (global 160, 60), dropped 100 units right, 50 down on screen.
  InputSim::Drag({160, 60}, {260, 110}, 5);
  // There is no "click" entry: a touch that became a drag does not also click on release.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));
  // The start position is 10, and 100 global units are 50 in the layer's space, so x ends at 60.
  // In the same way y becomes 10 + 50 / 2 = 35.
  EXPECT_NEAR(piece->X(), 60, 1e-3);  // half of 100 in the doubled layer
  EXPECT_NEAR(piece->Y(), 35, 1e-3);
  EXPECT_FALSE(piece->Dragging());
}

TEST_F(DragDropTest, DropReachesTheFirstListenerUpFromTheObjectUnderTheTouch) {
  auto screen = Box("screen", {0, 0, 1080, 1920}, &GRoot::Inst());
  auto grid = Box("grid", {100, 100, 400, 400}, screen.get());
  auto cell = Box("cell", {0, 0, 100, 100}, grid.get());
  auto pic = Graph("pic", {10, 10, 80, 80}, cell.get());  // no listener of its own
  auto hand = Box("hand", {0, 1500, 1080, 400}, screen.get());
  std::vector<std::string> drops;
  // The payload must be put in as a std::string, which is why StartDrag is given one below:
  // any_cast would throw on a string literal's pointer.
  cell->onDrop.Add([&](EventContext& e) { drops.push_back("cell:" + std::any_cast<std::string>(e.data)); });
  screen->onDrop.Add([&](EventContext& e) { drops.push_back("screen:" + std::any_cast<std::string>(e.data)); });

  auto agent = std::make_shared<GGraph>();
  agent->SetSize(200, 280);
  // The pivot is the anchor here, so the agent's XY is its bottom middle and can be compared
  // directly with the touch point.
  agent->SetPivot(0.5f, 1, true);
  auto& dd = DragDropManager::Inst();
  InputSim::TouchDown({540, 1700});
  ASSERT_TRUE(dd.StartDrag(agent, std::string("strike"), 0));
  EXPECT_EQ(agent->XY(), (Vec2{540, 1700}));
  EXPECT_FALSE(dd.StartDrag(std::make_shared<GGraph>(), std::string("x"), 0));  // one at a time
  InputSim::TouchMove({300, 900});
  InputSim::TouchMove({150, 150});
  EXPECT_EQ(agent->XY(), (Vec2{150, 150}));  // under the finger, above everything
  // The point is over the picture, which has no listener, so the drop moves up to the cell. It
  // stops there: the screen listens too but gets no entry.
  InputSim::TouchUp({150, 150});
  EXPECT_FALSE(dd.Dragging());
  // The manager takes the agent out of the tree when the drag ends, so the same agent can be used
  // for the next one.
  EXPECT_FALSE(agent->Parent());
  // Dropped outside the cells: the screen itself listens.
  InputSim::TouchDown({540, 1700});
  ASSERT_TRUE(dd.StartDrag(agent, std::string("guard"), 0));
  InputSim::TouchMove({800, 800});
  InputSim::TouchUp({800, 800});
  EXPECT_EQ(drops, (std::vector<std::string>{"cell:strike", "screen:guard"}));
  // Nobody listening: nothing happens.
  screen->onDrop.Clear();
  InputSim::TouchDown({540, 1700});
  ASSERT_TRUE(dd.StartDrag(agent, std::string("none"), 0));
  InputSim::TouchUp({800, 800});
  EXPECT_EQ(drops.size(), 2u);
  // A drag needs a touch that is down.
  EXPECT_FALSE(dd.StartDrag(agent, std::string("late"), 0));
}

}  // namespace
}  // namespace pelto::ui::test
