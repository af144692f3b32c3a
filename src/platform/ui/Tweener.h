#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Ease.h"
#include "platform/ui/Geom.h"

namespace pelto::ui {

class GObject;

enum class TweenProp { None, XY, Scale, Alpha, Rotation, Size };

// One cubic Bezier segment: start, two control points, end.
struct CubicBezier {
  Vec2 p0, p1, p2, p3;
  Vec2 At(float t) const;
};

// A running interpolation from Start() to End() over Duration() seconds of
// frame time, with an ease. With a target it writes the value to the target's
// property each frame and stops, without its callback, when the target is
// disposed. With a path the position follows the Bezier segment, the ease
// applying to the curve parameter. Made by GTween; the setters return the
// tween so they chain.
class Tweener {
 public:
  Tweener(Vec2 start, Vec2 end, float duration);

  Tweener& SetEase(EaseType e) {
    ease_ = e;
    return *this;
  }
  Tweener& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tweener& SetTarget(GObject* target, TweenProp prop);
  Tweener& SetPath(const CubicBezier& path) {
    path_ = path;
    return *this;
  }
  Tweener& OnUpdate(std::function<void(const Tweener&)> cb) {
    onUpdate_ = std::move(cb);
    return *this;
  }
  Tweener& OnComplete(std::function<void()> cb) {
    onComplete_ = std::move(cb);
    return *this;
  }

  Vec2 Start() const { return start_; }
  Vec2 End() const { return end_; }
  float Duration() const { return duration_; }
  EaseType GetEase() const { return ease_; }
  // The value at the current time (x only for one-number properties).
  Vec2 Value() const { return value_; }
  float Elapsed() const { return elapsed_; }
  bool Completed() const { return done_; }
  GObject* Target() const;
  TweenProp Prop() const { return prop_; }

  // Stops the tween; with complete it jumps to the end and runs the callback.
  void Kill(bool complete = false);

  // Advances by dt (GTween calls it once per frame). Returns false once done.
  bool Update(float dt);

 private:
  void Compute();
  void ApplyToTarget();
  void Finish(bool runCallback);
  Vec2 start_, end_, value_;
  float duration_ = 0, delay_ = 0, elapsed_ = 0;
  EaseType ease_ = EaseType::QuadOut;
  std::optional<CubicBezier> path_;
  std::weak_ptr<GObject> target_;
  bool hasTarget_ = false;
  TweenProp prop_ = TweenProp::None;
  std::function<void(const Tweener&)> onUpdate_;
  std::function<void()> onComplete_;
  bool done_ = false;
};

}  // namespace pelto::ui
