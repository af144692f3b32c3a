#include "actions/BaseAction.h"

#include "actions/ActionMgr.h"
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
