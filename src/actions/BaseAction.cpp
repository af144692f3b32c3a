#include "actions/BaseAction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actions/ActionMgr.h"
#include "actions/ActionTimer.h"
#include "battle/BattleMgr.h"
#include "platform/Log.h"

namespace pelto {

void BaseAction::Add() {
  // The battle looked up once; adding calls out to nothing.
  BattleMgr* battle = WorldLocal<BattleMgrSlot>().battle.get();
  ActionMgr* mgr = battle ? battle->ActMgr.get() : nullptr;
  if (!mgr) {
    platform::Log::Error("no battle timeline for " + std::string(ActionName));
    return;
  }
  if (IsQueue) mgr->AddLineAction(shared_from_this());
  else mgr->AddNowAction(shared_from_this());
}

namespace {
constexpr double kPlayDelay = BaseAction::kPlayDelay;
constexpr double kTimeSlack = BaseAction::kTimeSlack;
// Frame times below this are exact to well under kClear: the rounding of
// a difference of two of them is a few 1e-10 s at most.
constexpr double kExactTimes = 1e5;
// How far a hook time must lie from a frame boundary for the rounding of
// frame times never to move it across.
constexpr double kClear = 1e-8;

// The first frame whose time is `after` past the start by the sum Update
// makes (frame time minus start plus slack): the estimate is mostly right,
// the walks settle it, so rounding never moves a hook.
std::int64_t WalkedFrame(double start, double after) {
  auto reached = [start, after](std::int64_t f) { return ActionTimer::TimeOf(f) - start + kTimeSlack >= after; };
  auto f = static_cast<std::int64_t>((after + start - kTimeSlack) / ActionTimer::TimeOf(1)) + 1;
  while (!reached(f)) ++f;
  while (reached(f - 1)) --f;
  return f;
}

// The same for a start on frame `at`: whole frames past it when `after` lies
// clear of a frame boundary (every time an action uses), else walked.
std::int64_t FirstFrame(std::int64_t at, double start, double after) {
  const double step = ActionTimer::TimeOf(1);
  const auto k = static_cast<std::int64_t>((after - kTimeSlack) / step) + 1;
  const double past = static_cast<double>(k) * step + kTimeSlack - after;  // k frames pass it by this
  if (past >= kClear && step - past >= kClear) return at + k;              // and k - 1 fall short
  return WalkedFrame(start, after);
}
}  // namespace

const BaseAction::HookFrames& BaseAction::WorkOutFrames(double start) const {
  // Starts are frame times: frames past the start frame, exact, without a walk.
  const auto at = static_cast<std::int64_t>(start / ActionTimer::TimeOf(1) + 0.5);
  if (start >= 0 && start < kExactTimes && ActionTimer::TimeOf(at) == start)
    frames_ =
        HookFrames{FirstFrame(at, start, kPlayDelay), FirstFrame(at, start, TickTime), FirstFrame(at, start, LastTime)};
  else frames_ = HookFrames{WalkedFrame(start, kPlayDelay), WalkedFrame(start, TickTime), WalkedFrame(start, LastTime)};
  framesStart_ = start;
  return frames_;
}

}  // namespace pelto
