#include "actions/BaseAction.h"

#include <algorithm>
#include <cmath>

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

void BaseAction::Setup(const char* name, bool queue, double tickTime, double lastTime) {
  ActionName = name;
  IsQueue = queue;
  TickTime = tickTime;
  LastTime = lastTime;
}

void BaseAction::Add() {
  std::shared_ptr<ActionMgr> mgr = BattleMgr::Exists() ? BattleMgr::Inst().ActMgr : nullptr;
  if (!mgr) {
    platform::Log::Error("no battle timeline for " + ActionName);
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

bool BaseAction::DueAt(double now) const {
  if (Ended) return false;
  double e = now - startTime + kTimeSlack;
  return (!playticked && e >= kPlayDelay) || (!ticked && e >= TickTime) || e >= LastTime;
}

std::int64_t BaseAction::DueFrame(std::int64_t frame) const {
  if (Ended) return frame + 1;
  double at = LastTime;
  if (!ticked) at = std::min(at, TickTime);
  if (!playticked) at = std::min(at, kPlayDelay);
  // An estimate a frame or two early; the walk settles it by the same sum
  // Update makes, so rounding never moves a hook.
  double estimate = std::floor((at + startTime - kTimeSlack) / ActionTimer::TimeOf(1)) - 2;
  std::int64_t f = std::max(frame + 1, static_cast<std::int64_t>(estimate));
  while (!DueAt(ActionTimer::TimeOf(f))) ++f;
  return f;
}

}  // namespace pelto
