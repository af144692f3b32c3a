#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/GameWorld.h"

namespace pelto::platform {

// Game time. It advances only in fixed steps of 1/60 s, driven by the window
// loop (as many steps as real time calls for) or by the driver (one per frame),
// so a seed and the player's commands replay exactly.
class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  using FrameCallback = std::function<void()>;
  // The first frame number on which the callback may do anything; kNever
  // while it has nothing to do. Frames before it may be jumped over.
  using DueQuery = std::function<std::int64_t()>;
  // Told how many frames were jumped over, so a callback's own counters stay
  // as if it had run on each of them.
  using SkipNote = std::function<void(std::int64_t frames)>;
  // Jumps the clock itself (JumpTo) over the frames before the next one on
  // which it may do anything, never past `limit`, doing what it does when told
  // of a jump; then, if the next frame is before `stepTo` and it is still the
  // only callback, runs that frame as Step would (JumpTo it, then its frame
  // callback). Returns the frames jumped. While it is the only callback, a
  // jump asks this in place of its due query and skip note: one call a jump,
  // and with Advance one call a frame.
  using SelfJump = std::function<std::int64_t(std::int64_t limit, std::int64_t stepTo)>;
  static constexpr std::int64_t kNever = INT64_MAX;
  // A SelfJump's stepTo that runs no frame after the jump.
  static constexpr std::int64_t kNoStep = INT64_MIN;

  // The current world's clock.
  static FrameClock& Inst();

  double Time() const { return time_; }       // seconds of frame time since start
  double DeltaTime() const { return kStep; }  // length of the current frame
  std::int64_t FrameCount() const { return frames_; }

  // Runs one fixed step: advances the clock, then calls every frame callback
  // registered at the moment the step begins, in registration order. Inline:
  // a simulation runs it once a frame.
  void Step() {
    ++frames_;
    time_ = TimeOf(frames_);
    // The callbacks of the moment, in order: one added during the step runs next step.
    Walk walk(*this);
    const size_t n = callbacks_.size();
    for (size_t i = 0; i < n; ++i) {
      Entry& e = *callbacks_[i];
      if (e.handle != 0) e.cb();  // 0: removed by an earlier callback this step
    }
  }

  // Jumps over the frames before the next one on which some callback may do
  // anything, never past frame `limit`: the callbacks then run on exactly the
  // frames they would run on step by step, so the outcome is the same.
  // Returns the frames jumped over. Inline: a simulation asks it once a frame.
  std::int64_t SkipIdle(std::int64_t limit) {
    if (LoneJump()) return callbacks_[0]->jump(limit, kNoStep);
    return SkipIdleAll(limit);
  }
  // SkipIdle(limit), then Step unless the jump ended on `limit` and
  // `stepAtLimit` is false; true when it stepped. A lone callback that jumps
  // itself does both in one call.
  bool Advance(std::int64_t limit, bool stepAtLimit) {
    const std::int64_t from = frames_;
    const std::int64_t stepTo = stepAtLimit ? limit + 1 : limit;
    if (LoneJump()) {
      Walk walk(*this);
      const std::int64_t jumped = callbacks_[0]->jump(limit, stepTo);
      if (frames_ > from + jumped) return true;  // it ran the frame after the jump
    } else {
      SkipIdleAll(limit);
    }
    if (frames_ + 1 > stepTo) return false;
    Step();
    return true;
  }
  // True while the callback of `handle` is the only one.
  bool Lone(int handle) const { return callbacks_.size() == 1 && callbacks_[0]->handle == handle && handle != 0; }
  // The first frame on which some callback may do anything (the next frame
  // for a callback that cannot tell).
  std::int64_t NextDueFrame() const;
  // Runs the frames up to `frame`, jumping over those on which nothing falls
  // due, or stepping every one with `skip` false.
  void AdvanceTo(std::int64_t frame, bool skip = true);
  // Where a jump from `frame` ends: the frame before `due` (kNever: none),
  // never past `limit`; `frame` itself when there is nothing to jump.
  static std::int64_t JumpEnd(std::int64_t frame, std::int64_t due, std::int64_t limit) {
    return std::max(frame, due == kNever ? limit : std::min(limit, due - 1));
  }
  // The frame time of frame `frame`, as Time() reads on it.
  static double TimeOf(std::int64_t frame) { return static_cast<double>(frame) * kStep; }

  // Per-frame hooks of the host (the UI toolkit's timer service sits on this).
  // Without `due` the callback counts as due on every frame.
  int AddFrameCallback(FrameCallback cb, DueQuery due = nullptr, SkipNote skipped = nullptr, SelfJump jump = nullptr);
  void RemoveFrameCallback(int handle);
  bool HasFrameCallback(int handle) const;

  // Game steps per drawn frame (the animation speed, 1, 2 or 4): a frame
  // runs that many whole steps, so a run plays the same at every speed.
  static constexpr int kSpeeds[] = {1, 2, 4};
  int Speed() const { return speed_; }
  void SetSpeed(int steps);  // anything but 1, 2 or 4 is taken as 1
  // One drawn frame: Speed() steps.
  void Frame();

  void SetTargetFrameRate(int fps) { targetFps_ = fps; }
  int TargetFrameRate() const { return targetFps_; }

  void Reset();  // back to time 0 with no callbacks (tests)
  // Sets the frame without running any: a callback's own jump, or a replayed
  // run continued in another process, whose clock counted from elsewhere
  // (only while nothing is due).
  void JumpTo(std::int64_t frame) {
    frames_ = frame;
    time_ = TimeOf(frame);
  }

 private:
  struct Entry {
    int handle;  // 0 once removed during a step
    FrameCallback cb;
    DueQuery due;
    SkipNote skipped;
    SelfJump jump;
  };
  // Marks a step (or a lone jump with its frame) in progress: callbacks
  // removed meanwhile are erased once it is done.
  struct Walk {
    FrameClock& clock;
    explicit Walk(FrameClock& c) : clock(c) { ++clock.stepping_; }
    ~Walk() {
      if (--clock.stepping_ == 0 && clock.removed_) clock.EraseRemoved();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  };
  bool LoneJump() const { return callbacks_.size() == 1 && callbacks_[0]->handle != 0 && callbacks_[0]->jump; }
  // Held by pointer, so one added or removed while a callback runs neither
  // moves nor destroys the running one; removed entries go after the step.
  using Entries = std::vector<std::unique_ptr<Entry>>;
  Entries::iterator Find(int handle);
  std::int64_t SkipIdleAll(std::int64_t limit);  // SkipIdle asking every callback
  void EraseRemoved();                           // the entries removed during a step
  double time_ = 0;
  std::int64_t frames_ = 0;
  int targetFps_ = 60;
  int speed_ = 1;
  int nextHandle_ = 1;
  int stepping_ = 0;      // steps in progress (a callback may step again)
  bool removed_ = false;  // entries removed during a step wait to be erased
  Entries callbacks_;
};

inline FrameClock& FrameClock::Inst() { return WorldLocal<FrameClock>(); }

}  // namespace pelto::platform
