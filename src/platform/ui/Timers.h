#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace pelto::platform {
class GameWorld;
}

namespace pelto::ui {

// The toolkit's timer service, run once per step of platform::FrameClock
// (never the wall clock): timed calls, per-frame callbacks, then the tweens
// and transitions. Anything added during a frame starts on the next frame.
class Timers {
 public:
  using Callback = std::function<void()>;

  // The current world's timers, on the world's frame clock.
  static Timers& Inst();

  // Calls cb every `interval` seconds, `repeat` times (0 = until removed).
  int Add(float interval, int repeat, Callback cb);
  // Calls cb once on the next frame.
  int CallLater(Callback cb);
  // Calls cb every frame until removed.
  int AddUpdate(Callback cb);
  void Remove(int handle);
  bool Exists(int handle) const;

  // One frame of dt seconds (the frame clock's hook calls it).
  void Update(float dt);
  std::int64_t Frame() const { return frame_; }  // frames run so far
  float DeltaTime() const { return dt_; }        // of the frame being run

  // The first frame clock step on which Update may call anything or move a
  // tween; kNever with nothing to run.
  std::int64_t DueFrame() const;
  // `frames` steps jumped over: the counters move as if Update had run on each.
  void Skipped(std::int64_t frames);

  // Hooks onto the frame clock again if its callbacks were dropped
  // (platform::FrameClock::Reset); adding anything does it.
  void EnsureAttached();

 private:
  friend class platform::GameWorld;
  Timers();
  void Attach();
  struct Entry {
    int handle;
    float interval;
    int repeat;  // 0 = forever
    int fired = 0;
    float elapsed = 0;
    bool everyFrame;
    std::int64_t addedFrame;
    Callback cb;
  };
  std::vector<Entry> entries_;
  int nextHandle_ = 1;
  int clockHandle_ = 0;
  std::int64_t frame_ = 0;
  float dt_ = 0;
};

}  // namespace pelto::ui
