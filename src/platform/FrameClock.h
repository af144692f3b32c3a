#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace pelto::platform {

// Game time. It advances only in fixed steps of 1/60 s, driven by the window
// loop (as many steps as real time calls for) or by the driver (one per frame),
// so a seed and the player's commands replay exactly.
class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  using FrameCallback = std::function<void()>;

  // The current world's clock.
  static FrameClock& Inst();

  double Time() const { return time_; }       // seconds of frame time since start
  double DeltaTime() const { return kStep; }  // length of the current frame
  std::int64_t FrameCount() const { return frames_; }

  // Runs one fixed step: advances the clock, then calls every frame callback
  // registered at the moment the step begins, in registration order.
  void Step();

  // Per-frame hooks of the host (the UI toolkit's timer service sits on this).
  int AddFrameCallback(FrameCallback cb);
  void RemoveFrameCallback(int handle);
  bool HasFrameCallback(int handle) const;

  void SetTargetFrameRate(int fps) { targetFps_ = fps; }
  int TargetFrameRate() const { return targetFps_; }

  void Reset();  // back to time 0 with no callbacks (tests)

 private:
  struct Entry {
    int handle;
    FrameCallback cb;
  };
  double time_ = 0;
  std::int64_t frames_ = 0;
  int targetFps_ = 60;
  int nextHandle_ = 1;
  std::vector<Entry> callbacks_;
};

}  // namespace pelto::platform
