#include "platform/FrameClock.h"

#include <algorithm>

#include "platform/GameWorld.h"

namespace pelto::platform {

FrameClock& FrameClock::Inst() { return WorldLocal<FrameClock>(); }

void FrameClock::Step() {
  ++frames_;
  time_ = static_cast<double>(frames_) * kStep;
  // Work on the list of the moment: callbacks added during the step run next step.
  std::vector<int> handles;
  handles.reserve(callbacks_.size());
  for (auto& e : callbacks_) handles.push_back(e.handle);
  for (int h : handles) {
    auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [h](const Entry& e) { return e.handle == h; });
    if (it == callbacks_.end()) continue;  // removed by an earlier callback this step
    auto cb = it->cb;
    cb();
  }
}

int FrameClock::AddFrameCallback(FrameCallback cb) {
  int h = nextHandle_++;
  callbacks_.push_back({h, std::move(cb)});
  return h;
}

void FrameClock::RemoveFrameCallback(int handle) {
  std::erase_if(callbacks_, [handle](const Entry& e) { return e.handle == handle; });
}

bool FrameClock::HasFrameCallback(int handle) const {
  return std::any_of(callbacks_.begin(), callbacks_.end(), [handle](const Entry& e) { return e.handle == handle; });
}

void FrameClock::Reset() {
  time_ = 0;
  frames_ = 0;
  callbacks_.clear();
}

}  // namespace pelto::platform
