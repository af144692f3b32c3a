#include "actions/ActionMgr.h"

#include <algorithm>

#include "actions/ActionTimer.h"
#include "actions/BaseAction.h"
#include "battle/BaseStep.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScreen.h"
#include "battle/StepConst.h"
#include "platform/FrameClock.h"
#include "units/TurnGate.h"

namespace pelto {

ActionMgr::ActionMgr() : screen_(&WorldLocal<BattleScreenSlot>()), battles_(&WorldLocal<BattleMgrSlot>()) {}

ActionMgr::~ActionMgr() { Dispose(); }

void ActionMgr::Init() {
  LineActions.clear();
  NowActions.clear();
  playingNowActions.clear();
  endedList.clear();
  Dispose();
  timerHandle =
      ActionTimer::AddUpdate([this] { onUpdateActions(); }, [this] { return DueFrame(clock_->FrameCount()); },
                             [this](std::int64_t jumped) { OnSkipped(jumped); },
                             [this](std::int64_t limit, std::int64_t stepTo) { return JumpIdle(limit, stepTo); });
}

void ActionMgr::CheckLineActs() {
  if (curLineAction || LineActions.empty()) return;
  WorldPtr<BaseAction> next = std::move(LineActions.front());
  LineActions.pop_front();
  playAction(std::move(next), ActionTimer::Now());
}

void ActionMgr::playAction(WorldPtr<BaseAction>&& act, double start) {
  act->startTime = start;
  playing = true;
  if (act->IsQueue) curLineAction = std::move(act);
  else playingNowActions.push_back(std::move(act));
}

void ActionMgr::StartWaiting(double start) {
  // Starting calls out to nothing, so the list is walked in place.
  for (auto& act : NowActions) playAction(std::move(act), start);
  NowActions.clear();
}

void ActionMgr::ClearActs() {
  for (auto& act : playingNowActions) act->Ended = true;
  LineActions.clear();
  NowActions.clear();
}

void ActionMgr::Dispose() {
  if (timerHandle == 0) return;
  ActionTimer::Remove(timerHandle);
  timerHandle = 0;
}

[[gnu::flatten]] void ActionMgr::onUpdateActions() {
  if (!playing) return;
  // What an action does may release the manager (the battle is left); keep
  // it alive to the end of this frame.
  WorldPtr<ActionMgr> keep = shared_from_this();
  const std::int64_t frame = clock_->FrameCount();
  const double now = ActionTimer::TimeOf(frame);  // Now()

  // 1-2. Now actions: update all (those with nothing due this frame are
  // passed over), then end those that finished.
  endedList.clear();
  // The list holds each one through its Update: nothing takes a now action
  // off but this manager, after the walk.
  for (size_t i = 0; i < playingNowActions.size(); ++i) {
    BaseAction& act = *playingNowActions[i];
    if (!act.DueOn(frame)) continue;
    act.Update(now);
    if (act.Ended) endedList.push_back(playingNowActions[i]);
  }
  if (!endedList.empty()) EndFinished();

  // 3. Now actions added since the last frame start now.
  if (!NowActions.empty()) StartWaiting(now);

  // 4. The line action.
  if (curLineAction && curLineAction->DueOn(frame)) {
    // Held by the manager (kept alive to the end of the frame) through its Update.
    BaseAction* line = curLineAction.get();
    line->Update(now);
    if (curLineAction.get() == line && line->Ended) {
      curLineAction = nullptr;
      CheckLineActs();
    }
  }

  CheckOver();
}

void ActionMgr::EndFinished() {
  // Off the list in one pass, then ended in the order they finished; the
  // ended list keeps them alive to their End.
  // They finished in list order, so the next one to take off is mostly the
  // one at hand; the others are looked for.
  size_t next = 0, kept = 0;
  for (size_t i = 0, n = playingNowActions.size(); i < n; ++i) {
    WorldPtr<BaseAction>& act = playingNowActions[i];
    if (next < endedList.size() && act == endedList[next]) {
      ++next;
      continue;
    }
    if (std::find(endedList.begin(), endedList.end(), act) != endedList.end()) continue;
    if (kept != i) playingNowActions[kept] = std::move(act);
    ++kept;
  }
  playingNowActions.resize(kept);
  std::vector<WorldPtr<BaseAction>> ended;
  ended.swap(endedList);
  for (auto& act : ended) act->End();
  ended.clear();
  if (endedList.empty()) endedList.swap(ended);  // its room serves the next frame
}

std::int64_t ActionMgr::DueFrame(std::int64_t frame) const {
  jump_.frame = -1;  // a jump from here finds nothing worked out
  if (!playing) return platform::FrameClock::kNever;
  // An empty manager (its end-of-play check) falls due at once.
  if (NowActions.empty() && playingNowActions.empty() && !curLineAction) return frame + 1;
  // So do waiting starts, unless the screen shows nothing: then the start
  // frame changes nothing but the start times, which a jump over it sets.
  const bool free = ShowsFree();
  if (!NowActions.empty() && !free) return frame + 1;
  // Hooks as frames, floored at the next frame once all are in; an ended
  // action is taken off on the next frame. `work`: the first frame by which
  // a jump has something to do (a PlayTick that only shows, an end).
  std::int64_t work = NowActions.empty() ? platform::FrameClock::kNever : frame + 1;
  std::int64_t due = platform::FrameClock::kNever;
  // An end only takes its action off, unless that empties the manager (its
  // end-of-play check follows): with a screen that shows nothing, only the
  // last end falls due while nothing else plays.
  std::int64_t lastEnd = -1;
  bool anyEnd = false;
  bool busy = !LineActions.empty() || !NowActions.empty();
  if (curLineAction) {
    const BaseAction& line = *curLineAction;
    if (line.Ended) return frame + 1;
    if (free && line.OnlyEndLeft()) {
      work = std::min(work, line.EndFrame());
      if (LineActions.empty()) {
        lastEnd = line.EndFrame();
        anyEnd = true;
      } else {  // the end only starts the next in line (on the end frame): the jump does it
        const std::int64_t end = std::max(frame + 1, line.EndFrame());
        due = std::min(due, LineActions.front()->DueFrameFrom(ActionTimer::TimeOf(end), end, free));
      }
    } else {
      busy = true;
      due = std::min(due, line.NextHook(free));
      if (free) work = std::min(work, line.PlayTickJumpedFrame());
    }
  }
  for (auto& ptr : playingNowActions) {
    const BaseAction& act = *ptr;
    if (act.Ended) return frame + 1;
    if (free && act.OnlyEndLeft()) {
      const std::int64_t end = act.EndFrame();
      lastEnd = std::max(lastEnd, end);
      anyEnd = true;
      work = std::min(work, end);
      continue;
    }
    busy = true;
    due = std::min(due, act.NextHook(free));
    if (free) work = std::min(work, act.PlayTickJumpedFrame());
  }
  if (!busy && anyEnd) due = std::min(due, std::max(frame + 1, lastEnd));
  if (due != platform::FrameClock::kNever) due = std::max(due, frame + 1);
  if (free) jump_ = JumpPlan{frame, work};
  if (NowActions.empty()) return due;
  const double start = ActionTimer::TimeOf(frame + 1);
  for (auto& act : NowActions) due = std::min(due, act->DueFrameFrom(start, frame, free));
  return due;
}

[[gnu::flatten]] std::int64_t ActionMgr::JumpIdle(std::int64_t limit, std::int64_t stepTo) {
  const std::int64_t frame = clock_->FrameCount();
  const std::int64_t to = platform::FrameClock::JumpEnd(frame, DueFrame(frame), limit);
  if (to != frame) {
    clock_->JumpTo(to);
    OnSkipped(to - frame);
  }
  // The frame after the jump, as the clock's step would run it.
  if (to < stepTo && clock_->Lone(timerHandle)) {
    clock_->JumpTo(to + 1);
    onUpdateActions();
  }
  return to - frame;
}

bool ActionMgr::ShowsFree() const { return screen_->showsNothing; }

void ActionMgr::OnSkipped(std::int64_t jumped) {
  if (!playing) return;
  const std::int64_t frame = clock_->FrameCount();
  // The clock asked DueFrame just before it jumped: what it found stands.
  if (jump_.frame == frame - jumped) {
    if (frame < jump_.work) return;
  } else if (!ShowsFree()) {
    return;
  }
  // The first frame jumped over started the waiting now actions (nothing else fell due on it).
  if (!NowActions.empty()) StartWaiting(ActionTimer::TimeOf(frame - jumped + 1));
  // Ends (End is the base's, it only marks) and PlayTicks that only show:
  // hooks of different actions that change nothing else, so their order is free.
  // Kept ones slide down over the ended in place (the list is mostly one or two long).
  size_t kept = 0;
  for (size_t i = 0, n = playingNowActions.size(); i < n; ++i) {
    BaseAction& act = *playingNowActions[i];
    if (act.EndJumped(frame)) {
      act.End();
      continue;
    }
    act.PlayTickJumped(frame);
    if (kept != i) playingNowActions[kept] = std::move(playingNowActions[i]);
    ++kept;
  }
  if (kept != playingNowActions.size()) playingNowActions.resize(kept);
  if (curLineAction && curLineAction->EndJumped(frame)) {
    // Finished without End(), as a frame finishes it; the next starts on its end frame.
    const double end = ActionTimer::TimeOf(curLineAction->EndFrame());
    curLineAction = nullptr;
    if (!LineActions.empty()) {
      WorldPtr<BaseAction> next = std::move(LineActions.front());
      LineActions.pop_front();
      playAction(std::move(next), end);
    }
  }
  if (curLineAction) curLineAction->PlayTickJumped(frame);
}

void ActionMgr::PlayedOut() {
  playing = false;
  BattleMgr* battle = battles_->battle.get();
  if (!battle) return;
  // A dead role holds the steps: the battle waits on the rebirth or death
  // screen, and goes on from here once the role lives again.
  if (TurnGate::RoleDead()) return;
  if (!battle->BStep) return;
  if (battle->BStep->StepIndex != StepConst::RoleAct) {
    WorldPtr<BaseStep> step = battle->BStep;  // its End moves the battle on to the next step
    return step->End();
  }
  // Not a view change the timeline waits on: without a screen there is nothing to tell.
  if (BattleScreen* screen = screen_->registered) screen->RoleTurnIdle();
}

}  // namespace pelto
