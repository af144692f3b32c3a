/*
 * Forwards step callbacks to whatever clock FrameClock::Inst() returns at the call. Removal looks
 * that clock up again, so a handle must go back to the clock that issued it.
 */
#include "actions/ActionTimer.h"

#include "platform/FrameClock.h"

namespace pelto {

int ActionTimer::AddUpdate(std::function<void()> cb, std::function<std::int64_t()> due,
                           std::function<void(std::int64_t)> skipped, platform::FrameClock::SelfJump jump) {
  return platform::FrameClock::Inst().AddFrameCallback(std::move(cb), std::move(due), std::move(skipped),
                                                       std::move(jump));
}

void ActionTimer::Remove(int handle) { platform::FrameClock::Inst().RemoveFrameCallback(handle); }

}  // namespace pelto
