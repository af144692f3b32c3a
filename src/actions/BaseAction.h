#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace pelto {

// A timed change of the battle: presentation at 0.01 s (PlayTick), effect at
// TickTime (Tick), finished at LastTime. At most one of the three per frame.
class BaseAction : public std::enable_shared_from_this<BaseAction> {
 public:
  virtual ~BaseAction() = default;

  std::string ActionName;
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

  // Hands the action to the current battle's manager.
  void Add();
  // One frame of the action at frame time now.
  void Update(double now);
  // Whether Update(now) would do anything.
  bool DueAt(double now) const;
  // The first frame after `frame` on which Update does anything.
  std::int64_t DueFrame(std::int64_t frame) const;

 protected:
  // Sets the kind, times and name; the common head of every Init.
  void Setup(const char* name, bool queue, double tickTime, double lastTime);
  // The tail of every Create: Init on an action whose fields are filled.
  template <typename T>
  static std::shared_ptr<T> Start(std::shared_ptr<T> act) {
    act->Init();
    return act;
  }
};

}  // namespace pelto
