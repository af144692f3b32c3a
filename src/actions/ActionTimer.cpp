#include "actions/ActionTimer.h"

#include "platform/FrameClock.h"
#include "platform/ui/Timers.h"

namespace pelto {

int ActionTimer::AddUpdate(std::function<void()> cb) { return ui::Timers::Inst().AddUpdate(std::move(cb)); }

void ActionTimer::Remove(int handle) { ui::Timers::Inst().Remove(handle); }

double ActionTimer::Now() { return platform::FrameClock::Inst().Time(); }

}  // namespace pelto
