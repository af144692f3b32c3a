#include "actions/ActionTimer.h"

#include "platform/FrameClock.h"

namespace pelto {

int ActionTimer::AddUpdate(std::function<void()> cb, std::function<std::int64_t()> due) {
  return platform::FrameClock::Inst().AddFrameCallback(std::move(cb), std::move(due));
}

void ActionTimer::Remove(int handle) { platform::FrameClock::Inst().RemoveFrameCallback(handle); }

double ActionTimer::Now() { return platform::FrameClock::Inst().Time(); }

std::int64_t ActionTimer::Frame() { return platform::FrameClock::Inst().FrameCount(); }

double ActionTimer::TimeOf(std::int64_t frame) { return platform::FrameClock::TimeOf(frame); }

}  // namespace pelto
