#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Tweener.h"

namespace pelto::ui {

// The running tweens, advanced once per frame by the timer service (frame
// time only). A tween made during a frame first moves on the next frame, so
// one of duration d started before frame k ends exactly at frame k-1+d*60.
class GTween {
 public:
  static std::shared_ptr<Tweener> To(float start, float end, float duration);
  static std::shared_ptr<Tweener> To(Vec2 start, Vec2 end, float duration);
  // Kills every tween of the target (complete: jump to the ends, callbacks run).
  static void Kill(const GObject* target, bool complete = false);
  static void Kill(const GObject* target, TweenProp prop, bool complete = false);
  static bool IsTweening(const GObject* target);
  static int Count();
  // No tween running, pending or waiting to be cleared.
  static bool Idle();
  static void Update(float dt);

 private:
  static std::vector<std::shared_ptr<Tweener>>& List();
  // Made but not yet running, with the timer frame they were made in.
  static std::vector<std::pair<std::int64_t, std::shared_ptr<Tweener>>>& Pending();
};

}  // namespace pelto::ui
