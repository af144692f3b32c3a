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

void BaseAction::Setup(const char* name, bool queue, double tickTime, double lastTime) {
  ActionName = name;
  IsQueue = queue;
  TickTime = tickTime;
  LastTime = lastTime;
}

void BaseAction::Add() {
  std::shared_ptr<ActionMgr> mgr = BattleMgr::Exists() ? BattleMgr::Inst().ActMgr : nullptr;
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

bool BaseAction::DueAt(double now, bool showsFree) const {
  return !Ended && DueAfter(now - startTime + kTimeSlack, !playticked && !(showsFree && PlayTickOnlyShows()));
}

bool BaseAction::DueAfter(double elapsed, bool playDue) const {
  return (playDue && elapsed >= kPlayDelay) || (!ticked && elapsed >= TickTime) || elapsed >= LastTime;
}

std::int64_t BaseAction::DueFrame(std::int64_t frame, bool showsFree) const {
  return DueFrameFrom(startTime, frame, showsFree);
}

std::int64_t BaseAction::DueFrameFrom(double start, std::int64_t frame, bool showsFree) const {
  if (Ended) return frame + 1;
  // Due stays due as time passes, so the first due frame of a state serves every later ask.
  const int key = int{playticked} | int{ticked} << 1 | int{showsFree} << 2;
  if (key != firstDueKey_ || start != firstDueStart_) {
    const bool playDue = !playticked && !(showsFree && PlayTickOnlyShows());
    double at = LastTime;
    if (!ticked) at = std::min(at, TickTime);
    if (playDue) at = std::min(at, kPlayDelay);
    // An estimate a frame or two early; the walk settles it by the same sum
    // Update makes, so rounding never moves a hook.
    auto f = static_cast<std::int64_t>(std::floor((at + start - kTimeSlack) / ActionTimer::TimeOf(1)) - 2);
    while (!DueAfter(ActionTimer::TimeOf(f) - start + kTimeSlack, playDue)) ++f;
    firstDue_ = f;
    firstDueKey_ = key;
    firstDueStart_ = start;
  }
  return std::max(frame + 1, firstDue_);
}

bool BaseAction::EndJumped(double now) {
  if (!OnlyEndLeft() || now - startTime + kTimeSlack < LastTime) return false;
  Ended = true;
  return true;
}

void BaseAction::PlayTickJumped(double now) {
  if (Ended || playticked || !PlayTickOnlyShows()) return;
  if (now - startTime + kTimeSlack >= kPlayDelay) PlayTick();
}

}  // namespace pelto
