#pragma once
#include <any>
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
  std::any ActionParam;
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

 protected:
  // Sets the kind, times and name; the common head of every Init.
  void Setup(const char* name, bool queue, double tickTime, double lastTime);
  template <typename T, typename... P>
  static std::shared_ptr<T> Make(P&&... params);
};

// Constructs an action, packs its parameters and runs its Init.
template <typename T, typename... P>
std::shared_ptr<T> BaseAction::Make(P&&... params) {
  auto act = std::make_shared<T>();
  if constexpr (sizeof...(P) == 1)
    act->ActionParam = (std::forward<P>(params), ...);
  else if constexpr (sizeof...(P) > 1)
    act->ActionParam = std::make_tuple(std::forward<P>(params)...);
  act->Init();
  return act;
}

}  // namespace pelto
