// The timeline frame by frame: which hook of which action runs on which frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FreshWorld.h"
#include "actions/ActionMgr.h"
#include "actions/BaseAction.h"
#include "battle/BaseStep.h"
#include "battle/BattleMgr.h"
#include "battle/StepConst.h"
#include "platform/FrameClock.h"
#include "platform/WorldPtr.h"

namespace pelto {
namespace {

std::vector<std::string> journal;

void Note(const std::string& what) {
  std::string line = "f";
  line += std::to_string(platform::FrameClock::Inst().FrameCount());
  line += ' ';
  line += what;
  journal.push_back(line);
}

// An action that writes its hooks to the journal and may run a callback in
// PlayTick or Tick (to create further actions from inside the timeline).
class RecAction : public BaseAction {
 public:
  static WorldPtr<RecAction> Create(const std::string& name, bool line, double tick, double last,
                                    std::function<void()> onTick = nullptr, std::function<void()> onPlay = nullptr) {
    auto a = MakeWorldPtr<RecAction>();
    a->name_ = name;
    a->line_ = line;
    a->tick_ = tick;
    a->last_ = last;
    a->onTick_ = std::move(onTick);
    a->onPlay_ = std::move(onPlay);
    a->Init();
    return a;
  }
  void Init() override {
    Setup("RecAction", line_, tick_, last_);
    Add();
  }
  void PlayTick() override {
    BaseAction::PlayTick();
    Note(name_ + ".play");
    if (onPlay_) onPlay_();
  }
  void Tick() override {
    BaseAction::Tick();
    Note(name_ + ".tick");
    if (onTick_) onTick_();
  }
  void End() override {
    BaseAction::End();
    Note(name_ + ".end");
  }

 private:
  std::string name_;
  bool line_ = true;
  double tick_ = 0, last_ = 0;
  std::function<void()> onTick_, onPlay_;
};

class RecStep : public BaseStep {
 public:
  explicit RecStep(int index) : BaseStep("rec", index) {}
  void End() override { Note("step" + std::to_string(StepIndex) + ".End"); }
};

class ActionTimeline : public testing::Test {
  test::FreshWorld world_;

 protected:
  void SetUp() override {
    journal.clear();
    mgr = MakeWorldPtr<ActionMgr>();
    mgr->Init();
    BattleMgr::Inst().ActMgr = mgr;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::FrameClock::Inst().Step();
  }

  WorldPtr<ActionMgr> mgr;
};

TEST_F(ActionTimeline, TwoLineActionsPlayOneAfterTheOther) {
  RecAction::Create("a", true, 0.15, 0.2);
  RecAction::Create("b", true, 0.15, 0.2);
  EXPECT_TRUE(mgr->playing);
  Frames(30);
  // a starts at once (frame 0) and is finished on frame 12, where b starts;
  // line actions are finished without End().
  std::vector<std::string> want{"f1 a.play", "f9 a.tick", "f13 b.play", "f21 b.tick"};
  EXPECT_EQ(journal, want);
  EXPECT_FALSE(mgr->playing);
}

TEST_F(ActionTimeline, EveryHookFallsOnItsOwnFrame) {
  // Tick and Last equal: the effect on one frame, the end on the next.
  RecAction::Create("n", false, 0.25, 0.25);
  Frames(30);
  std::vector<std::string> want{"f2 n.play", "f16 n.tick", "f17 n.end"};
  EXPECT_EQ(journal, want);
}

struct Spawn {
  const char* name;
  bool parentLine;
  bool childLine;
  std::vector<std::string> want;
};

class SpawnOrder : public ActionTimeline, public testing::WithParamInterface<Spawn> {};

TEST_P(SpawnOrder, ActionsCreatedInsideATickJoinTheQueuesAtOnce) {
  const Spawn& s = GetParam();
  RecAction::Create("p", s.parentLine, 0.1, 0.25, [&] { RecAction::Create("c", s.childLine, 0.1, 0.25); });
  Frames(40);
  EXPECT_EQ(journal, s.want);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpawnOrder,
    testing::Values(
        // A now action made by a line action starts on the next frame and overlaps it.
        Spawn{"now_from_line", true, false, {"f1 p.play", "f6 p.tick", "f8 c.play", "f13 c.tick", "f22 c.end"}},
        // A now action made by a now action starts in the same frame's start pass.
        Spawn{"now_from_now",
              false,
              false,
              {"f2 p.play", "f7 p.tick", "f8 c.play", "f13 c.tick", "f16 p.end", "f22 c.end"}},
        // A line action made by a line action waits for it to finish.
        Spawn{"line_from_line", true, true, {"f1 p.play", "f6 p.tick", "f16 c.play", "f21 c.tick"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTimeline, ClearActsDropsTheQueueAndEndsNowActionsWithoutTheirEffect) {
  RecAction::Create("line", true, 0.1, 0.3);
  RecAction::Create("queued", true, 0.1, 0.2);
  RecAction::Create("now", false, 0.2, 0.3);
  Frames(5);  // now has played, not ticked; line has played
  mgr->ClearActs();
  Frames(40);
  std::vector<std::string> want{"f1 line.play", "f2 now.play", "f6 now.end", "f6 line.tick"};
  EXPECT_EQ(journal, want);
  EXPECT_FALSE(mgr->playing);
}

struct StepEnd {
  int step;
  bool ends;
};

class StepEndOnDry : public ActionTimeline, public testing::WithParamInterface<StepEnd> {};

TEST_P(StepEndOnDry, TheStepEndsInTheFrameTheLastActionFinishesExceptTheRoleTurn) {
  BattleMgr::Inst().BStep = MakeWorldPtr<RecStep>(GetParam().step);
  RecAction::Create("a", true, 0.15, 0.2);
  Frames(30);
  std::vector<std::string> want{"f1 a.play", "f9 a.tick"};
  if (GetParam().ends) {
    std::string end = "f12 step";
    end += std::to_string(GetParam().step);
    want.push_back(end + ".End");
  }
  EXPECT_EQ(journal, want);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepEndOnDry,
                         testing::Values(StepEnd{StepConst::BattleStart, true}, StepEnd{StepConst::RoundStart, true},
                                         StepEnd{StepConst::RoleAct, false}, StepEnd{StepConst::MonAct, true},
                                         StepEnd{StepConst::RoundEnd, true}));

TEST_F(ActionTimeline, AnActionThatStopsInPlayTickNeverAppliesItsEffect) {
  WorldPtr<RecAction> a;
  a = RecAction::Create("a", false, 0.1, 0.25, nullptr, [&] { a->Stop(); });
  Frames(30);
  // Ended in PlayTick: collected and ended in the same frame, never ticked.
  std::vector<std::string> want{"f2 a.play", "f2 a.end"};
  EXPECT_EQ(journal, want);
}

TEST_F(ActionTimeline, DisposeUnhooksTheFrameUpdate) {
  RecAction::Create("a", true, 0.15, 0.2);
  mgr->Dispose();
  Frames(30);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace pelto
