// The timeline on the simulation's screen, which shows nothing: an end that
// only takes its action off needs no frame of its own unless it empties the
// timeline. Jumping and stepping must agree on every tick and on the frame the
// step ends, and the jump must step only the frames something falls on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreshWorld.h"
#include "actions/ActionMgr.h"
#include "actions/BaseAction.h"
#include "battle/BaseStep.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScreen.h"
#include "battle/StepConst.h"
#include "platform/FrameClock.h"
#include "platform/WorldPtr.h"
#include "sim/SimScreens.h"

namespace pelto {
namespace {

std::string FrameNow() { return std::to_string(platform::FrameClock::Inst().FrameCount()); }

// Notes its Tick; its PlayTick only shows.
class TickNote : public BaseAction {
 public:
  static void Create(std::vector<std::string>* log, std::string name, bool line, double tick, double last) {
    auto a = MakeWorldPtr<TickNote>();
    a->log_ = log;
    a->name_ = std::move(name);
    a->Setup("TickNote", line, tick, last);
    a->Add();
  }
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override {
    BaseAction::Tick();
    log_->push_back(name_ + " tick " + FrameNow());
  }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

class EndNote : public BaseStep {
 public:
  explicit EndNote(std::vector<std::string>* log) : BaseStep("note", StepConst::MonAct), log_(log) {}
  void End() override { log_->push_back("step end " + FrameNow()); }

 private:
  std::vector<std::string>* log_;
};

struct Played {
  std::vector<std::string> log;
  std::vector<std::int64_t> stepped;  // the frames run
};

struct Timed {
  double tick, last;
};

// How the clock is driven: every frame, a jump then a step, or one Advance a frame.
enum class Drive { Step, Skip, Advance };

// A line action and a now action, both made on frame 0, played to frame 60.
Played Play(Timed line, Timed now, Drive drive) {
  Played p;
  test::FreshWorld world;
  SimBattleScreen screen;
  BattleScreen::Register(&screen);
  auto mgr = MakeWorldPtr<ActionMgr>();
  mgr->Init();
  BattleMgr::Inst().ActMgr = mgr;
  BattleMgr::Inst().BStep = MakeWorldPtr<EndNote>(&p.log);
  TickNote::Create(&p.log, "line", true, line.tick, line.last);
  TickNote::Create(&p.log, "now", false, now.tick, now.last);
  auto& clock = platform::FrameClock::Inst();
  const std::int64_t end = 60;
  while (clock.FrameCount() < end) {
    if (drive == Drive::Advance) {
      if (clock.Advance(end, false)) p.stepped.push_back(clock.FrameCount());
      continue;
    }
    if (drive == Drive::Skip) clock.SkipIdle(end);
    if (clock.FrameCount() == end) break;
    clock.Step();
    p.stepped.push_back(clock.FrameCount());
  }
  BattleScreen::Unregister(&screen);
  return p;
}

struct EndCase {
  const char* name;
  Timed line, now;
  std::vector<std::string> log;
  std::vector<std::int64_t> stepped;  // jumping
};

class FreeTimeline : public testing::TestWithParam<EndCase> {};

TEST_P(FreeTimeline, OnlyTheEndThatEmptiesTheTimelineHasAFrame) {
  const EndCase& c = GetParam();
  Played stepped = Play(c.line, c.now, Drive::Step);
  Played jumped = Play(c.line, c.now, Drive::Skip);
  Played advanced = Play(c.line, c.now, Drive::Advance);  // the jump and its frame in one call
  EXPECT_EQ(stepped.log, c.log);
  EXPECT_EQ(jumped.log, c.log);
  EXPECT_EQ(jumped.stepped, c.stepped);
  EXPECT_EQ(advanced.log, c.log);
  EXPECT_EQ(advanced.stepped, c.stepped);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FreeTimeline,
    testing::Values(
        // The line action ends on frame 18 while the now action plays on: its end is jumped.
        EndCase{"line_ends_first", {0.1, 0.3}, {0.4, 0.5}, {"line tick 6", "now tick 25", "step end 31"}, {6, 25, 31}},
        // The now action ends on frame 7 under the line action, whose end on frame 18 empties the timeline.
        EndCase{"now_ends_first", {0.1, 0.3}, {0.05, 0.1}, {"now tick 4", "line tick 6", "step end 18"}, {4, 6, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelto
