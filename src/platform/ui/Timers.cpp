/*
 * Runs timed and per-frame callbacks from the frame clock, then advances the tweens. The clock can
 * ask DueFrame how far it may jump and report the jump through Skipped, so those two must do the
 * same float arithmetic as Update or timers would fire on a different step.
 */
#include "platform/ui/Timers.h"

#include <algorithm>

#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/ui/GTween.h"

namespace pelto::ui {

namespace {
// Slack for rounding, so a sum that lands just under the interval still fires on that step.
constexpr float kEps = 1e-5f;
// A timer further off than this many steps is looked at again then.
constexpr std::int64_t kLookAhead = 1 << 16;
}  // namespace

Timers& Timers::Inst() { return platform::WorldLocal<Timers>(); }

Timers::Timers() { Attach(); }

void Timers::Attach() {
  clockHandle_ = platform::FrameClock::Inst().AddFrameCallback(
      [this] { Update(static_cast<float>(platform::FrameClock::Inst().DeltaTime())); }, [this] { return DueFrame(); },
      [this](std::int64_t frames) { Skipped(frames); });
}

std::int64_t Timers::DueFrame() const {
  auto& clock = platform::FrameClock::Inst();
  const std::int64_t next = clock.FrameCount() + 1;
  if (!GTween::Idle()) return next;
  const float dt = static_cast<float>(clock.DeltaTime());
  std::int64_t due = platform::FrameClock::kNever;
  for (auto& e : entries_) {
    if (e.everyFrame) return next;
    // The same float sums Update makes, so the timer fires on the same step.
    float elapsed = e.elapsed;
    std::int64_t k = 1;
    // With dt 0.25, interval 1 and elapsed 0, the loop stops at k = 4, so the timer is due at next
    // + 3. The cap on k also ends the loop when dt is 0.
    for (elapsed += dt; elapsed < e.interval - kEps && k < kLookAhead; elapsed += dt) ++k;
    due = std::min(due, next + k - 1);
  }
  return due;
}

void Timers::Skipped(std::int64_t frames) {
  frame_ += frames;
  const float dt = static_cast<float>(platform::FrameClock::Inst().DeltaTime());
  // Added step by step because frames * dt could round differently from the sums in Update.
  for (auto& e : entries_)
    if (!e.everyFrame)
      for (std::int64_t i = 0; i < frames; ++i) e.elapsed += dt;
}

void Timers::EnsureAttached() {
  if (!platform::FrameClock::Inst().HasFrameCallback(clockHandle_)) Attach();
}

int Timers::Add(float interval, int repeat, Callback cb) {
  EnsureAttached();
  int h = nextHandle_++;
  // A negative repeat becomes 0 and so runs until removed.
  entries_.push_back({h, interval, std::max(0, repeat), 0, 0, false, frame_, std::move(cb)});
  return h;
}

int Timers::CallLater(Callback cb) { return Add(0, 1, std::move(cb)); }

int Timers::AddUpdate(Callback cb) {
  EnsureAttached();
  int h = nextHandle_++;
  entries_.push_back({h, 0, 0, 0, 0, true, frame_, std::move(cb)});
  return h;
}

void Timers::Remove(int handle) {
  std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
}

bool Timers::Exists(int handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [handle](const Entry& e) { return e.handle == handle; });
}

void Timers::Update(float dt) {
  ++frame_;
  dt_ = dt;
  // Handles are collected first because callbacks may add or remove entries, which invalidates
  // iterators into entries_.
  std::vector<int> handles;
  handles.reserve(entries_.size());
  for (auto& e : entries_)
    if (e.addedFrame < frame_) handles.push_back(e.handle);
  for (int h : handles) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [h](const Entry& e) { return e.handle == h; });
    if (it == entries_.end()) continue;  // removed by an earlier callback
    // Copied: the callback may remove its own entry or destroy its owner.
    Callback cb = it->cb;
    if (!it->everyFrame) {
      it->elapsed += dt;
      if (it->elapsed < it->interval - kEps) continue;
      // Keeps the overshoot: with interval 1 and dt 0.4 it fires at 1.2 and carries 0.2 over. A
      // timer fires at most once per step, even if dt exceeds its interval.
      it->elapsed -= it->interval;
      // Erased before the last call, so Exists is already false inside that callback; the iterator
      // must not be used after this.
      if (it->repeat > 0 && ++it->fired >= it->repeat) entries_.erase(it);
    }
    cb();
  }
  GTween::Update(dt);
}

}  // namespace pelto::ui
