#include "actions/ActionTimer.h"

#include "platform/FrameClock.h"

namespace pelto {

int ActionTimer::AddUpdate(std::function<void()> cb) {
  return platform::FrameClock::Inst().AddFrameCallback(std::move(cb));
}

void ActionTimer::Remove(int handle) { platform::FrameClock::Inst().RemoveFrameCallback(handle); }

double ActionTimer::Now() { return platform::FrameClock::Inst().Time(); }

}  // namespace pelto
