#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

namespace pelto {

// A timed change of the battle: presentation at 0.01 s (PlayTick), effect at
// TickTime (Tick), finished at LastTime. At most one of the three per frame.
class BaseAction : public std::enable_shared_from_this<BaseAction> {
 public:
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
  // True when PlayTick changes nothing of the battle and only shows, so on a
  // screen that shows nothing it may run while the clock jumps over its frame.
  virtual bool PlayTickOnlyShows() const { return false; }

  // Hands the action to the current battle's manager.
  void Add();
  // One frame of the action at frame time now.
  void Update(double now);
  // Whether Update(now) would do anything; with `showsFree`, a PlayTick that
  // only shows is not counted (it runs as the clock jumps).
  bool DueAt(double now, bool showsFree = false) const;
  // The first frame after `frame` on which Update does anything.
  std::int64_t DueFrame(std::int64_t frame, bool showsFree = false) const;
  // The same for an action that starts (or started) at frame time `start`.
  std::int64_t DueFrameFrom(double start, std::int64_t frame, bool showsFree) const;
  // PlayTick, if it only shows and its frame has come by `now` (the clock jumped over it).
  void PlayTickJumped(double now);
  // Played and ticked: nothing left but to end.
  bool OnlyEndLeft() const { return playticked && ticked && !Ended; }
  // Ends it if nothing but its end was left and that came by `now`; true then.
  bool EndJumped(double now);

 protected:
  // Sets the kind, times and name; the common head of every Init.
  void Setup(const char* name, bool queue, double tickTime, double lastTime);
  // Whether Update does anything `elapsed` seconds after the start (PlayTick only with playDue).
  bool DueAfter(double elapsed, bool playDue) const;
  // The tail of every Create: Init on an action whose fields are filled.
  template <typename T>
  static std::shared_ptr<T> Start(std::shared_ptr<T> act) {
    act->Init();
    return act;
  }

 private:
  // The first due frame, kept for the state it was worked out in (the timeline
  // asks on every frame it may jump; the state changes a few times per action).
  mutable std::int64_t firstDue_ = 0;
  mutable int firstDueKey_ = -1;
  mutable double firstDueStart_ = 0;
};

}  // namespace pelto
