#include "platform/FrameClock.h"

#include <algorithm>
#include <iterator>

#include "platform/GameWorld.h"

namespace pelto::platform {

FrameClock& FrameClock::Inst() { return WorldLocal<FrameClock>(); }

void FrameClock::Step() {
  ++frames_;
  time_ = TimeOf(frames_);
  // Work on the list of the moment: callbacks added during the step run next step.
  // The scratch list keeps its room from step to step (taken, so a nested step is safe).
  std::vector<int> handles = std::move(stepHandles_);
  handles.clear();
  for (auto& e : callbacks_) handles.push_back(e.handle);
  for (int h : handles) {
    auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [h](const Entry& e) { return e.handle == h; });
    if (it == callbacks_.end()) continue;  // removed by an earlier callback this step
    auto cb = it->cb;
    cb();
  }
  stepHandles_ = std::move(handles);
}

std::int64_t FrameClock::NextDueFrame() const {
  std::int64_t due = kNever;
  for (auto& e : callbacks_) {
    if (!e.due) return frames_ + 1;
    due = std::min(due, std::max(frames_ + 1, e.due()));
  }
  return due;
}

std::int64_t FrameClock::SkipIdle(std::int64_t limit) {
  std::int64_t due = NextDueFrame();
  std::int64_t to = due == kNever ? limit : std::min(limit, due - 1);
  if (to <= frames_) return 0;
  std::int64_t jumped = to - frames_;
  frames_ = to;
  time_ = TimeOf(frames_);
  for (auto& e : callbacks_)
    if (e.skipped) e.skipped(jumped);
  return jumped;
}

void FrameClock::AdvanceTo(std::int64_t frame, bool skip) {
  while (frames_ < frame) {
    if (skip && SkipIdle(frame) > 0) continue;
    Step();
  }
}

void FrameClock::SetSpeed(int steps) {
  speed_ = std::find(std::begin(kSpeeds), std::end(kSpeeds), steps) != std::end(kSpeeds) ? steps : 1;
}

void FrameClock::Frame() {
  for (int i = 0; i < speed_; ++i) Step();
}

int FrameClock::AddFrameCallback(FrameCallback cb, DueQuery due, SkipNote skipped) {
  int h = nextHandle_++;
  callbacks_.push_back({h, std::move(cb), std::move(due), std::move(skipped)});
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
  speed_ = 1;
  callbacks_.clear();
}

}  // namespace pelto::platform
