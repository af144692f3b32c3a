#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/WorldPtr.h"

namespace pelto {

// A timed change of the battle: presentation at 0.01 s (PlayTick), effect at
// TickTime (Tick), finished at LastTime. At most one of the three per frame.
class BaseAction : public EnableWorldPtr<BaseAction> {
  // The first frames on which PlayTick, Tick and the end fall due for a start.
  struct HookFrames {
    std::int64_t play = 0;
    std::int64_t tick = 0;
    std::int64_t last = 0;
  };

 public:
  // PlayTick runs on the first frame at least this long after the start.
  static constexpr double kPlayDelay = 0.01;
  // Frame times are sums of 1/60 s steps; without this slack 0.15 s after a
  // start at 0.2 s would read as 0.1499... and slip a frame.
  static constexpr double kTimeSlack = 1e-6;

  virtual ~BaseAction() = default;

  std::string_view ActionName;  // a literal of the action's Init
  double startTime = 0;
  double LastTime = 0;
  double TickTime = 0;
  bool IsQueue = true;  // line action; false: now action
  bool playticked = false;
  bool ticked = false;
  bool Ended = false;

  virtual void Init() {}
  virtual void Tick() { ticked = true; }
  virtual void End() { Ended = true; }
  virtual void PlayTick() { playticked = true; }
  void Stop() { Ended = true; }
  // For an action made again in place (WorldSpare): what a start changed or
  // worked out goes back to a new action's; the next Init sets the rest. The
  // cached OnlyShows stays: the kinds made again answer it by kind alone.
  void Rewind() {
    startTime = 0;
    playticked = ticked = Ended = false;
    framesStart_ = -1;
  }
  // True when PlayTick changes nothing of the battle and only shows, so on a
  // screen that shows nothing it may run while the clock jumps over its frame.
  // Asked once, when the timeline first needs it: fixed from Init on, unless
  // the action sets onlyShowsVaries.
  virtual bool PlayTickOnlyShows() const { return false; }

  // Hands the action to the current battle's manager.
  void Add();
  // One frame of the action at frame time now. Inline: the timeline runs it
  // for every hook.
  void Update(double now) {
    if (Ended) return;
    const double e = now - startTime + kTimeSlack;
    if (!playticked && e >= kPlayDelay) return PlayTick();
    if (!ticked && e >= TickTime) return Tick();
    if (e >= LastTime) Ended = true;
  }
  // The first frame after `frame` on which Update does anything; with
  // `showsFree`, a PlayTick that only shows is not counted (it runs as the clock jumps).
  std::int64_t DueFrame(std::int64_t frame, bool showsFree = false) const {
    return DueFrameFrom(startTime, frame, showsFree);
  }
  // The same for an action that starts (or started) at frame time `start`.
  std::int64_t DueFrameFrom(double start, std::int64_t frame, bool showsFree) const {
    if (Ended) return frame + 1;
    return std::max(frame + 1, NextHookFrom(start, showsFree));
  }
  // Whether the frame `frame` has anything to do with it: Update does
  // something, or it has ended and is taken off.
  bool DueOn(std::int64_t frame) const { return Ended || NextHookFrom(startTime, false) <= frame; }
  // PlayTick, if it only shows and its frame has come by `frame` (the clock jumped over it).
  void PlayTickJumped(std::int64_t frame) {
    if (PlayTickJumpedFrame() <= frame) PlayTick();
  }
  // The frame from which PlayTickJumped plays; kNever when it never will.
  std::int64_t PlayTickJumpedFrame() const {
    return !Ended && !playticked && OnlyShows() ? FramesFrom(startTime).play : INT64_MAX;
  }
  // The first frame of a hook left (no floor; not for an ended action); with
  // `showsFree`, a PlayTick that only shows is not counted.
  std::int64_t NextHook(bool showsFree) const { return NextHookFrom(startTime, showsFree); }
  // PlayTickOnlyShows, asked once unless it varies.
  bool OnlyShows() const {
    if (onlyShows_ >= 0) return onlyShows_ != 0;
    const bool shows = PlayTickOnlyShows();
    if (!onlyShowsVaries) onlyShows_ = shows ? 1 : 0;
    return shows;
  }
  // Played and ticked: nothing left but to end.
  bool OnlyEndLeft() const { return playticked && ticked && !Ended; }
  // The frame on which it ends (its LastTime has passed).
  std::int64_t EndFrame() const { return FramesFrom(startTime).last; }
  // Ends it if nothing but its end was left and that came by `frame`; true then.
  bool EndJumped(std::int64_t frame) {
    if (!OnlyEndLeft() || frame < EndFrame()) return false;
    Ended = true;
    return true;
  }

 protected:
  // Set by an action whose PlayTickOnlyShows depends on the battle (it stops
  // for a unit that died): asked every time, as the battle may change while
  // the action waits.
  bool onlyShowsVaries = false;

  // Sets the kind, times and name; the common head of every Init.
  void Setup(const char* name, bool queue, double tickTime, double lastTime) {
    ActionName = name;
    IsQueue = queue;
    TickTime = tickTime;
    LastTime = lastTime;
  }
  // The tail of every Create: Init on an action whose fields are filled.
  template <typename T>
  static WorldPtr<T> Start(WorldPtr<T> act) {
    act->Init();
    return act;
  }

 private:
  // The first frame of a hook left for a start, before any floor; with
  // `showsFree`, a PlayTick that only shows is not counted.
  std::int64_t NextHookFrom(double start, bool showsFree) const {
    const HookFrames& f = FramesFrom(start);
    std::int64_t at = f.last;
    // Update runs one hook a frame: an unplayed action ticks a frame after its PlayTick at the soonest.
    if (!ticked) at = std::min(at, playticked ? f.tick : std::max(f.tick, f.play + 1));
    if (!playticked && !(showsFree && OnlyShows())) at = std::min(at, f.play);
    return at;
  }
  mutable signed char onlyShows_ = -1;  // unknown until first asked
  // Worked out once per start time: the timeline asks on every frame it may
  // jump, and an action starts once.
  // (Compared bit for bit: a start time is never NaN, and one zero for the other only works them out again.
  // The builtin, as the web build's library has no std::bit_cast.)
  const HookFrames& FramesFrom(double start) const {
    return __builtin_bit_cast(std::uint64_t, start) == __builtin_bit_cast(std::uint64_t, framesStart_)
               ? frames_
               : WorkOutFrames(start);
  }
  const HookFrames& WorkOutFrames(double start) const;
  mutable HookFrames frames_;
  mutable double framesStart_ = -1;  // no frame time is negative
};

}  // namespace pelto
