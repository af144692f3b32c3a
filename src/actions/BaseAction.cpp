#include "actions/BaseAction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actions/ActionMgr.h"
#include "actions/ActionTimer.h"
#include "battle/BattleMgr.h"
#include "platform/Log.h"

namespace pelto {
namespace {
// PlayTick runs on the first frame at least this long after the start.
constexpr double kPlayDelay = 0.01;
// Frame times are sums of 1/60 s steps; without this slack 0.15 s after a
// start at 0.2 s would read as 0.1499... and slip a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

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

void BaseAction::Update(double now) {
  if (Ended) return;
  double e = now - startTime + kTimeSlack;
  if (!playticked && e >= kPlayDelay) {
    PlayTick();
    return;
  }
  if (!ticked && e >= TickTime) {
    Tick();
    return;
  }
  if (e >= LastTime) Ended = true;
}

}  // namespace pelto

namespace pelto {

const BaseAction::HookFrames& BaseAction::WorkOutFrames(double start) const {
  // The first frame whose time is `after` past the start by the sum Update
  // makes: the estimate is mostly right, the walks settle it, so rounding
  // never moves a hook.
  auto first = [start](double after) {
    auto reached = [start, after](std::int64_t f) { return ActionTimer::TimeOf(f) - start + kTimeSlack >= after; };
    auto f = static_cast<std::int64_t>((after + start - kTimeSlack) / ActionTimer::TimeOf(1)) + 1;
    while (!reached(f)) ++f;
    while (reached(f - 1)) --f;
    return f;
  };
  frames_ = HookFrames{first(kPlayDelay), first(TickTime), first(LastTime)};
  framesStart_ = start;
  return frames_;
}

}  // namespace pelto
