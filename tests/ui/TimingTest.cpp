/*
 * Checks on which frame timers, the battle timeline, tweens and transitions act, and which values
 * they show there. They advance with FrameClock rather than real time, at 60 frames a second, so
 * 0.5 s means 30 frames. UiTest gives each test a fresh world at frame 0, and Frames(n) steps its
 * clock; callbacks write counts or frame numbers into locals of the test, which are compared
 * afterwards. PlayHooks instead builds a second world inside the test, so that one schedule can be
 * run both stepped and skipped and the two logs compared.
 */
#include <cmath>

#include "UiTestEnv.h"
#include "actions/ActionMgr.h"
#include "actions/BaseAction.h"
#include "actions/NoneAction.h"
#include "app/GameLoader.h"
#include "battle/BattleMgr.h"
#include "platform/WorldPtr.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GTween.h"
#include "platform/ui/Transition.h"

namespace pelto::ui::test {
namespace {

class TimersTest : public UiTest {};

TEST_F(TimersTest, TimedCallsFollowFrameTimeOnly) {
  std::vector<long> fired, later, every;
  auto frame = [] { return static_cast<long>(platform::FrameClock::Inst().FrameCount()); };
  // 0.5 s is 30 frames, so the calls fall on 30, 60 and 90. The test runs 203 frames in all,
  // enough for a fourth call on 120, which must not come.
  Timers::Inst().Add(0.5f, 3, [&] { fired.push_back(frame()); });
  Timers::Inst().CallLater([&] { later.push_back(frame()); });
  int h = Timers::Inst().AddUpdate([&] { every.push_back(frame()); });
  Frames(3);
  // Removed after frame 3, so the list must end there although 200 more frames run.
  Timers::Inst().Remove(h);
  Frames(200);
  EXPECT_EQ(fired, (std::vector<long>{30, 60, 90}));
  EXPECT_EQ(later, std::vector<long>{1});
  EXPECT_EQ(every, (std::vector<long>{1, 2, 3}));
  EXPECT_FALSE(Timers::Inst().Exists(h));
}

TEST_F(TimersTest, SurviveAFrameClockReset) {
  platform::FrameClock::Inst().Reset();  // drops every frame callback, ours too
  int fired = 0;
  Timers::Inst().Add(0.1f, 1, [&] { ++fired; });
  // 0.1 s is exactly 6 frames, and 0.1f lies slightly above 0.1, so a due time compared without
  // allowance for rounding would slip to frame 7.
  Frames(6);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, CallbacksMayRemoveThemselvesAndAddOthersForNextFrame) {
  std::vector<std::string> log;
  int self = 0;
  // The callback captures self by reference because the handle is only known once AddUpdate
  // returns; by the first frame it holds the real value.
  self = Timers::Inst().AddUpdate([&] {
    log.push_back("self");
    Timers::Inst().Remove(self);
    Timers::Inst().CallLater([&] { log.push_back("later"); });
  });
  // Both the removal and the CallLater happen while frame 1 is being handled. The new call waits
  // for frame 2, and the removed one does not run again.
  Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"self"});
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "later"}));
}

// A battle's timeline runs on the frame clock itself, not on these timers:
// with the timers unhooked from the clock it still plays, and starting it
// does not hook them back.
TEST_F(TimersTest, ABattleTimelineDoesNotRunOnThem) {
  int uiFrames = 0;
  Timers::Inst().AddUpdate([&] { ++uiFrames; });
  // This has to come after AddUpdate, since adding a timer hooks the timers to the clock again, as
  // SurviveAFrameClockReset relies on.
  platform::FrameClock::Inst().Reset();  // unhooks the timers
  auto mgr = MakeWorldPtr<ActionMgr>();
  mgr->Init();
  BattleMgr::Inst().ActMgr = mgr;
  NoneAction::Create();
  Frames(30);
  EXPECT_FALSE(mgr->playing);
  EXPECT_EQ(uiFrames, 0);
}

// Jumping over idle frames: timed calls and timeline hooks fall on the frames
// they fall on step by step, and the clock really jumps.
struct Hooked {
  std::vector<std::string> log;
  // Sum of the frames SkipIdle passed over; it stays 0 in a run that only steps.
  std::int64_t jumped = 0;
};

// A line or now action that logs the frame of each of its hooks.
class LoggedAction : public BaseAction {
 public:
  // The log is borrowed and must outlive the action. It is set before Add, because log_ starts as
  // null and Note writes through it unchecked.
  static void Create(std::vector<std::string>* log, const std::string& name, bool line, double tick, double last) {
    auto a = MakeWorldPtr<LoggedAction>();
    a->log_ = log;
    a->name_ = name;
    a->Setup("LoggedAction", line, tick, last);
    a->Add();
  }
  // Each hook runs the base version first, so the action behaves as BaseAction does and the log
  // entry is only an addition.
  void PlayTick() override {
    BaseAction::PlayTick();
    Note("show");
  }
  void Tick() override {
    BaseAction::Tick();
    Note("tick");
  }
  void End() override {
    BaseAction::End();
    Note("end");
  }

 private:
  // Writes entries such as "a show 15": name, hook and frame. Comparing whole logs therefore
  // checks order as well as frames.
  void Note(const char* what) {
    log_->push_back(name_ + " " + what + " " + std::to_string(platform::FrameClock::Inst().FrameCount()));
  }
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

// In a world of its own, so both ways start from frame 0. Without the timed
// calls the timeline is the clock's only callback and jumps by itself.
Hooked PlayHooks(bool skip, bool timers = true) {
  // Declared before the world, so it is destroyed after it: the timers and actions living in that
  // world hold references to this log.
  Hooked h;
  GameWorld world;
  GameWorld::Scope use(world);
  auto& clock = platform::FrameClock::Inst();
  auto frame = [&clock] { return std::to_string(clock.FrameCount()); };
  // The intervals mix whole frames with one that is not: 0.5 s is 30 frames and 0.1 s is 6, but
  // 0.37 s is 22.2, so that call falls due between two frames. The last interval is a single
  // frame, which leaves nothing to skip at the start.
  const std::pair<float, int> timed[] = {{0.5f, 3}, {0.1f, 2}, {0.37f, 1}, {1.3f, 1}, {1.0f / 60, 2}};
  for (auto [interval, repeat] : timed)
    if (timers)
      Timers::Inst().Add(interval, repeat, [&h, frame, interval] {
        h.log.push_back("timer " + std::to_string(interval) + " " + frame());
      });
  auto mgr = MakeWorldPtr<ActionMgr>();
  mgr->Init();
  BattleMgr::Inst().ActMgr = mgr;
  LoggedAction::Create(&h.log, "a", true, 0.25, 0.25);
  LoggedAction::Create(&h.log, "b", true, 0.15, 0.6);
  LoggedAction::Create(&h.log, "c", false, 0.4, 0.9);
  LoggedAction::Create(&h.log, "d", true, 0, 1.7);
  const std::int64_t end = 400;
  while (clock.FrameCount() < end) {
    // SkipIdle moves the clock itself and returns how far it went, with end as its limit. The due
    // frame is then run by Step.
    if (skip) h.jumped += clock.SkipIdle(end);
    // Checked again because the jump may already have reached end; a further Step would run frame
    // 401 in the skipped run only.
    if (clock.FrameCount() < end) clock.Step();
  }
  return h;
}

class FastForwardTest : public UiTest {};

TEST_F(FastForwardTest, HooksFallOnTheSameFramesAsStepByStep) {
  Hooked stepped = PlayHooks(false);
  Hooked skipped = PlayHooks(true);
  EXPECT_EQ(stepped.log, skipped.log);
  EXPECT_EQ(stepped.jumped, 0);
  // Equal logs alone would also pass if SkipIdle never moved, so more than 250 of the 400 frames
  // must really be jumped.
  EXPECT_GT(skipped.jumped, 250) << "idle frames were stepped";
  // Nine timed calls, each action's show and tick, and the now action's end.
  EXPECT_EQ(stepped.log.size(), 18u);
}

TEST_F(FastForwardTest, ALoneTimelineJumpsByItselfOntoTheSameFrames) {
  Hooked stepped = PlayHooks(false, false);
  // With timers off, the due frames can come from the timeline alone, so this shows that it
  // reports them itself rather than profiting from the timers' due times.
  Hooked skipped = PlayHooks(true, false);
  EXPECT_EQ(stepped.log, skipped.log);
  EXPECT_GT(skipped.jumped, 300) << "idle frames were stepped";
  // Each action's show and tick, and the now action's end.
  EXPECT_EQ(stepped.log.size(), 9u);
}

TEST_F(FastForwardTest, ARunningTweenOrEveryFrameCallbackStopsTheJump) {
  auto& clock = platform::FrameClock::Inst();
  auto o = std::make_shared<GObject>();
  // While it runs, a tween changes its value on each frame, so the next due frame is the very next
  // one.
  o->TweenMove({100, 0}, 0.5f);
  EXPECT_EQ(clock.NextDueFrame(), clock.FrameCount() + 1);
  // The tween needs 30 frames; after 40 it is gone and no longer holds the clock back.
  Frames(40);
  EXPECT_EQ(clock.SkipIdle(1000), 1000 - clock.FrameCount()) << "nothing left to run";
  // An update callback is due on each frame, so SkipIdle must not move at all until it is removed.
  int h = Timers::Inst().AddUpdate([] {});
  EXPECT_EQ(clock.SkipIdle(2000), 0);
  Timers::Inst().Remove(h);
}

// Values of the eases at chosen points (back-out overshoots past 1).
struct EaseCase {
  EaseType ease;
  int frame;  // of a 60-frame tween from 0 to 100
  float value;
};

class EaseCases : public UiTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCases, TweenValueAtFrame) {
  auto t = GTween::To(0.0f, 100.0f, 1.0f);
  t->SetEase(GetParam().ease);
  Frames(GetParam().frame);
  EXPECT_NEAR(t->Value().x, GetParam().value, 0.01f);
}

// Progress is frame / 60. QuadOut at frame 15 gives 1 - 0.75^2 = 0.4375, thus 43.75; QuadIn at
// frame 30 gives 0.5^2, thus 25. BackOut passes the target on the way, 108.77 at frame 30, yet
// must end on exactly 100.
INSTANTIATE_TEST_SUITE_P(Eases, EaseCases,
                         ::testing::Values(EaseCase{EaseType::Linear, 15, 25}, EaseCase{EaseType::Linear, 30, 50},
                                           EaseCase{EaseType::QuadOut, 30, 75}, EaseCase{EaseType::QuadOut, 15, 43.75f},
                                           EaseCase{EaseType::QuadIn, 30, 25}, EaseCase{EaseType::BackOut, 15, 81.74f},
                                           EaseCase{EaseType::BackOut, 30, 108.77f},
                                           EaseCase{EaseType::BackOut, 60, 100}));

class TweenTest : public UiTest {
 protected:
  std::shared_ptr<GObject> Obj() {
    auto o = std::make_shared<GObject>();
    o->SetSize(10, 10);
    return o;
  }
};

TEST_F(TweenTest, MoveReachesItsEndOnTheLastFrameAndCallsBackOnce) {
  auto o = Obj();
  int done = 0;
  long doneFrame = -1;
  o->TweenMove({100, 200}, 0.5f)->SetEase(EaseType::Linear).OnComplete([&] {
    ++done;
    doneFrame = static_cast<long>(platform::FrameClock::Inst().FrameCount());
  });
  // Half of the 30 frames with a linear ease gives half the way, (50, 100).
  Frames(15);
  EXPECT_NEAR(o->X(), 50, 0.01);
  EXPECT_NEAR(o->Y(), 100, 0.01);
  // Frame 29, one short of the end: completion must not come early. The 10 frames after it pass
  // the end on frame 30 and would show a second callback.
  Frames(14);
  EXPECT_EQ(done, 0);
  Frames(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(doneFrame, 30);
  EXPECT_EQ(o->XY(), (Vec2{100, 200}));
  EXPECT_FALSE(GTween::IsTweening(o.get()));
}

TEST_F(TweenTest, BezierPathFollowsTheCubicSegment) {
  auto o = Obj();
  // A gold icon's flight: both control points at the corner (start x, end y).
  auto t = GTween::To(Vec2{0, 0}, Vec2{300, 0}, 1.0f);
  // Only the last point has an x, so x = 300 t^3, and the two control points give y = 300 * 3t(1 -
  // t). At t = 1/4 that is 300 / 64 = 4.6875 and 300 * 0.5625 = 168.75.
  t->SetTarget(o.get(), TweenProp::XY).SetEase(EaseType::Linear).SetPath({{0, 0}, {0, 300}, {0, 300}, {300, 0}});
  struct Point {
    int frame;
    Vec2 at;
  };
  // B(t) = 3(1-t)t^2 * 300 in x ... worked out by hand for t = 1/4, 1/2, 1.
  for (Point p : {Point{15, {4.6875f, 168.75f}}, Point{30, {37.5f, 225}}, Point{60, {300, 0}}}) {
    // Point frames count from the start of the test, so only the difference is stepped: 15, 15,
    // then 30.
    Frames(p.frame - static_cast<int>(platform::FrameClock::Inst().FrameCount()));
    EXPECT_NEAR(o->X(), p.at.x, 0.01) << "frame " << p.frame;
    EXPECT_NEAR(o->Y(), p.at.y, 0.01) << "frame " << p.frame;
  }
}

TEST_F(TweenTest, ScaleAndFadeOfOneDurationEndTogether) {
  auto o = Obj();
  o->TweenScale({0.3f, 0.3f}, 0.6f);
  o->TweenFade(0.3f, 0.6f);
  o->TweenRotate(90, 0.6f);
  // 0.6 s is 36 frames. 0.6f is slightly more than 0.6, yet all three tweens must finish on frame
  // 36 and not on 37.
  Frames(35);
  EXPECT_GT(o->ScaleX(), 0.3f);
  EXPECT_GT(o->Alpha(), 0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(o->ScaleX(), 0.3f);
  EXPECT_FLOAT_EQ(o->ScaleY(), 0.3f);
  EXPECT_FLOAT_EQ(o->Alpha(), 0.3f);
  EXPECT_FLOAT_EQ(o->Rotation(), 90);
  EXPECT_EQ(GTween::Count(), 0);
}

TEST_F(TweenTest, ANewTweenOfAPropertyReplacesTheRunningOne) {
  auto o = Obj();
  bool firstDone = false;
  o->TweenMove({100, 0}, 0.5f)->OnComplete([&] { firstDone = true; });
  o->TweenFade(0.5f, 0.5f);
  Frames(10);
  // Started at frame 10 and 12 frames long, so it ends on frame 22. By frame 40 the first move
  // would have finished too, on 30, had it not been dropped; its callback must stay silent.
  o->TweenMove({0, 100}, 0.2f)->SetEase(EaseType::Linear);  // the hand laid out again
  Frames(30);
  EXPECT_FALSE(firstDone);
  EXPECT_EQ(o->XY(), (Vec2{0, 100}));
  EXPECT_FLOAT_EQ(o->Alpha(), 0.5f);  // other properties keep their tweens
}

TEST_F(TweenTest, DisposedTargetStopsItsTweensWithoutCallback) {
  auto o = Obj();
  bool done = false;
  o->TweenMove({100, 0}, 0.5f)->OnComplete([&] { done = true; });
  // Stops at frame 5 of 30; the 60 frames after Dispose go well past the end the tween would have
  // had.
  Frames(5);
  o->Dispose();
  Frames(60);
  EXPECT_FALSE(done);
  EXPECT_EQ(GTween::Count(), 0);
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsOnTheNext) {
  auto o = Obj();
  Timers::Inst().CallLater([&] { o->TweenMove({60, 0}, 1.0f)->SetEase(EaseType::Linear); });
  Frames(1);  // the call runs here; the tween has not moved yet
  EXPECT_EQ(o->X(), 0);
  // Frames 2 to 31 move it, 30 of 60 steps, so x is half of 60.
  Frames(30);
  EXPECT_NEAR(o->X(), 30, 0.01);
}

TEST_F(TweenTest, CompletionMayDisposeTheTargetAndStartOtherTweens) {
  auto o = Obj();
  auto other = Obj();
  // The callback runs while the tweens are being updated, so disposing one target and adding
  // another tween there must not disturb that pass.
  o->TweenMove({10, 0}, 0.1f)->OnComplete([&] {
    o->Dispose();
    other->TweenFade(0, 0.1f)->SetEase(EaseType::Linear);
  });
  Frames(6);
  EXPECT_TRUE(o->IsDisposed());
  // The fade was made during frame 6, so it runs from frame 7 to 12 and is just finished here.
  Frames(6);
  EXPECT_FLOAT_EQ(other->Alpha(), 0);
}

class TransitionTest : public UiTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it removes all packages and would otherwise drop the one
    // added below.
    UiTest::SetUp();
    GameLoader::Install();  // the demo's outside pictures
    UIPackage::AddPackage("GameUI/Demo");
    panel = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "DemoPanel"));
    // Raw pointers into the panel, valid only while the shared panel pointer keeps it alive.
    t0 = panel->GetTransition("t0");
    star = panel->GetChild("star");
    title = panel->GetChild("title");
  }
  std::shared_ptr<GComponent> panel;
  Transition* t0 = nullptr;
  GObject* star = nullptr;
  GObject* title = nullptr;
};

TEST_F(TransitionTest, KeyframesWithSetValuesPlayOverFrameTime) {
  ASSERT_TRUE(t0);
  EXPECT_FLOAT_EQ(t0->TotalDuration(), 1.0f);
  int done = 0;
  t0->SetValue("end", {640, 200});
  t0->Play([&] { ++done; });
  EXPECT_TRUE(t0->Playing());
  EXPECT_FLOAT_EQ(title->Alpha(), 0);  // first keyframes apply at once
  EXPECT_EQ(star->XY(), (Vec2{40, 160}));
  Frames(15);  // 0.25 s: alpha linear 0.5; star quad-out 0.4375 of the way
  EXPECT_NEAR(title->Alpha(), 0.5f, 1e-4);
  // Quad-out at a quarter of the second is 1 - 0.75^2 = 0.4375, so the star is at x = 302.5 and y
  // = 177.5.
  EXPECT_NEAR(star->X(), 40 + 600 * 0.4375f, 0.01);
  EXPECT_NEAR(star->Y(), 160 + 40 * 0.4375f, 0.01);
  Frames(15);
  EXPECT_FLOAT_EQ(title->Alpha(), 1);
  Frames(29);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(panel->GetController("c1")->SelectedIndex(), 0);
  Frames(1);  // frame 60 = 1 s
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t0->Playing());
  EXPECT_EQ(star->XY(), (Vec2{640, 200}));
  EXPECT_EQ(panel->GetController("c1")->SelectedIndex(), 1);  // the page keyframe
  Frames(60);
  EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, TimesDelayAndForever) {
  struct Case {
    int times;
    float delay;
    int endFrame;
  };
  // End frames count 60 per pass plus the delay. The delay is waited once, not before each pass: 3
  // * 60 + 15 = 195, where one per pass would give 225.
  for (Case c : {Case{2, 0, 120}, Case{1, 0.5f, 90}, Case{3, 0.25f, 195}}) {
    SCOPED_TRACE(std::to_string(c.times) + " times after " + std::to_string(c.delay));
    int done = 0;
    long start = static_cast<long>(platform::FrameClock::Inst().FrameCount());
    t0->Play(c.times, c.delay, [&] { ++done; });
    Frames(c.endFrame - 1);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(t0->Playing());
    Frames(1);
    EXPECT_EQ(done, 1) << "at frame " << (platform::FrameClock::Inst().FrameCount() - start);
  }
  int done = 0;
  t0->Play(Transition::kForever, 0, [&] { ++done; });
  Frames(1000);
  EXPECT_TRUE(t0->Playing());
  t0->Stop();  // to the end values, no callback
  EXPECT_FALSE(t0->Playing());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(star->XY(), (Vec2{400, 160}));
  t0->Play(Transition::kForever, 0, [&] { ++done; });
  // With both arguments true the stop does call back, unlike the plain Stop() above.
  t0->Stop(true, true);
  EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, PlayingAgainRestartsAndUnknownLabelsAreLogged) {
  int first = 0, second = 0;
  t0->Play([&] { ++first; });
  // Halfway through, so the first play's callback is still pending when the second Play replaces
  // it.
  Frames(30);
  t0->Play([&] { ++second; });
  EXPECT_FLOAT_EQ(title->Alpha(), 0);
  Frames(60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  t0->SetValue("nolabel", {1, 2});
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nolabel"), std::string::npos);
}

TEST_F(TransitionTest, HooksFireWhenTheirKeyframeIsReached) {
  std::vector<std::pair<std::string, long>> hits;
  auto frame = [] { return static_cast<long>(platform::FrameClock::Inst().FrameCount()); };
  t0->SetHook("from", [&] { hits.emplace_back("from", frame()); });
  t0->SetHook("end", [&] { hits.emplace_back("end", frame()); });
  t0->Play(2, 0, {});
  Frames(130);
  using Hit = std::pair<std::string, long>;
  // "from" is hit on frame 0 because Play applies the first keyframes before any step. On frame 60
  // the first pass ends and the second begins, so both hooks fire there, "end" first.
  EXPECT_EQ(hits, (std::vector<Hit>{{"from", 0}, {"end", 60}, {"from", 60}, {"end", 120}}));
}

TEST_F(TransitionTest, BuiltInCodeWithVisibleAndRotationKeys) {
  auto box = std::make_shared<GComponent>();
  auto dot = std::make_shared<GObject>();
  dot->name = "dot";
  box->AddChild(dot);
  // The name links each item to the child called "dot". Visible switches at its keys, on frames 0
  // and 15, while the first Rotation key is tweened to the next one, from 0 to 90 over 30 frames.
  std::vector<TransitionItem> items = {
      {0, "dot", TransitionProp::Visible, {0, 0, 0, 0}, false, EaseType::Linear, ""},
      {0.25f, "dot", TransitionProp::Visible, {1, 0, 0, 0}, false, EaseType::Linear, ""},
      {0, "dot", TransitionProp::Rotation, {0, 0, 0, 0}, true, EaseType::Linear, ""},
      {0.5f, "dot", TransitionProp::Rotation, {90, 0, 0, 0}, false, EaseType::Linear, ""},
  };
  // The box owns the transition; t is only a view of it.
  Transition* t = box->AddTransition(std::make_unique<Transition>("spin", items));
  t->Play();
  EXPECT_FALSE(dot->Visible());
  Frames(14);
  EXPECT_FALSE(dot->Visible());
  Frames(1);
  EXPECT_TRUE(dot->Visible());
  // Frame 15 is half of the 30 frames, hence 45 degrees.
  EXPECT_NEAR(dot->Rotation(), 45, 1e-3);
  // Visible is written only when a key is reached, not on each frame, so this value must survive
  // the frames that follow.
  dot->SetVisible(false);  // the game's own change between keyframes stands
  Frames(5);
  EXPECT_FALSE(dot->Visible());
  Frames(10);
  EXPECT_FLOAT_EQ(dot->Rotation(), 90);
  EXPECT_FALSE(t->Playing());
}

TEST_F(TransitionTest, CompletionMayDisposeTheOwner) {
  auto card = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "Card"));
  Transition* hit = card->GetTransition("hit");
  bool done = false;
  // hit must not be used after the callback has run, since releasing the card destroys the
  // transition.
  hit->Play([&] {
    done = true;
    card->Dispose();
    card.reset();  // the last owner: the transition dies in its own callback
  });
  Frames(30);
  EXPECT_TRUE(done);
}

TEST_F(TransitionTest, DisposingStopsWithoutCallback) {
  bool done = false;
  t0->Play([&] { done = true; });
  Frames(10);
  panel->Dispose();
  // Far past the 60 frames a full play takes, so a callback left behind would have shown itself.
  Frames(100);
  EXPECT_FALSE(done);
  EXPECT_FALSE(t0->Playing());
}

}  // namespace
}  // namespace pelto::ui::test
