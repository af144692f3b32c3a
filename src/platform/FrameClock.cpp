/*
 * Advances frame time by single steps or by jumps over frames on which no callback is due. A jump
 * stops one frame short of the earliest due frame, and Step then runs that frame. Entries removed
 * during a step are only marked with handle 0, and erased when the outermost step ends.
 */
#include "platform/FrameClock.h"

#include <algorithm>
#include <iterator>

#include "platform/GameWorld.h"

namespace pelto::platform {

std::int64_t FrameClock::NextDueFrame() const {
  std::int64_t due = kNever;
  for (auto& e : callbacks_) {
    if (e->handle == 0) continue;
    if (!e->due) return frames_ + 1;
    // A due frame already past counts as the next frame.
    due = std::min(due, std::max(frames_ + 1, e->due()));
  }
  return due;
}

std::int64_t FrameClock::SkipIdleAll(std::int64_t limit) {
  // At frame 10 with 15 due and a limit of 100, the jump ends on 14.
  const std::int64_t to = JumpEnd(frames_, NextDueFrame(), limit);
  if (to == frames_) return 0;
  std::int64_t jumped = to - frames_;
  frames_ = to;
  time_ = TimeOf(frames_);
  // The clock has already moved, so a note that reads it sees the frame the jump ended on.
  for (auto& e : callbacks_)
    if (e->handle != 0 && e->skipped) e->skipped(jumped);
  return jumped;
}

void FrameClock::AdvanceTo(std::int64_t frame, bool skip) {
  while (frames_ < frame) {
    // After a jump the next pass usually finds nothing to skip and steps the due frame.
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

int FrameClock::AddFrameCallback(FrameCallback cb, DueQuery due, SkipNote skipped, SelfJump jump) {
  int h = nextHandle_++;
  callbacks_.push_back(
      std::make_unique<Entry>(Entry{h, std::move(cb), std::move(due), std::move(skipped), std::move(jump)}));
  return h;
}

FrameClock::Entries::iterator FrameClock::Find(int handle) {
  return std::find_if(callbacks_.begin(), callbacks_.end(), [handle](const auto& e) { return e->handle == handle; });
}

void FrameClock::EraseRemoved() {
  std::erase_if(callbacks_, [](const auto& e) { return e->handle == 0; });
  removed_ = false;
}

void FrameClock::RemoveFrameCallback(int handle) {
  // Handle 0 marks removed entries, so a search for it could match one of them.
  auto it = handle == 0 ? callbacks_.end() : Find(handle);
  if (it == callbacks_.end()) return;
  if (stepping_ == 0) return void(callbacks_.erase(it));
  (*it)->handle = 0;  // a step walks the list: erased once it is done
  removed_ = true;
}

bool FrameClock::HasFrameCallback(int handle) const {
  return handle != 0 &&
         std::any_of(callbacks_.begin(), callbacks_.end(), [handle](const auto& e) { return e->handle == handle; });
}

void FrameClock::Reset() {
  time_ = 0;
  frames_ = 0;
  speed_ = 1;
  if (stepping_ == 0) return callbacks_.clear();
  // Reset from inside a callback must not destroy the one running. nextHandle_ is not reset, so an
  // old handle cannot match a later callback.
  for (auto& e : callbacks_) e->handle = 0;
  removed_ = !callbacks_.empty();
}

}  // namespace pelto::platform
