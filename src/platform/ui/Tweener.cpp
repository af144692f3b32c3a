/*
 * Moves a value from start to end over time and writes it to an object's property. Update uses up
 * the delay, adds the frame to the elapsed time, then runs Compute, ApplyToTarget and the update
 * callback in that order. Finish marks the tween done, and later calls to Update or Kill have no
 * effect.
 */
#include "platform/ui/Tweener.h"

#include "platform/ui/GObject.h"

namespace pelto::ui {

namespace {
constexpr float kEps = 1e-5f;  // frame sums of 1/60 land a hair short of round durations
}

Vec2 CubicBezier::At(float t) const {
  float u = 1 - t;
  // The weights add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs them 1/8, 3/8,
  // 3/8, 1/8.
  float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

Tweener::Tweener(Vec2 start, Vec2 end, float duration) : start_(start), end_(end), value_(start), duration_(duration) {}

Tweener& Tweener::SetTarget(GObject* target, TweenProp prop) {
  // A weak reference, so the tween does not keep its target alive; `hasTarget_` tells a target
  // that is gone from none set. The object must be owned by a shared_ptr, or the first Update ends
  // the tween.
  target_ = target ? target->weak_from_this() : std::weak_ptr<GObject>();
  hasTarget_ = target != nullptr;
  prop_ = prop;
  return *this;
}

GObject* Tweener::Target() const { return target_.lock().get(); }

void Tweener::Compute() {
  float t = duration_ > 0 ? elapsed_ / duration_ : 1;
  // Snaps to the exact end, which also covers a last frame that overshoots.
  if (t > 1 - kEps) t = 1;
  float k = Ease(ease_, t);
  if (path_) {
    value_ = path_->At(k);
    return;
  }
  value_ = {start_.x + (end_.x - start_.x) * k, start_.y + (end_.y - start_.y) * k};
}

void Tweener::ApplyToTarget() {
  if (!hasTarget_) return;
  auto t = target_.lock();
  if (!t || t->IsDisposed()) return;
  switch (prop_) {
    case TweenProp::None: break;
    case TweenProp::XY: t->SetXY(value_.x, value_.y); break;
    case TweenProp::Scale: t->SetScale(value_.x, value_.y); break;
    case TweenProp::Alpha: t->SetAlpha(value_.x); break;
    case TweenProp::Rotation: t->SetRotation(value_.x); break;
    case TweenProp::Size: t->SetSize(value_.x, value_.y); break;
  }
}

bool Tweener::Update(float dt) {
  if (done_) return false;
  if (hasTarget_) {
    auto t = target_.lock();
    if (!t || t->IsDisposed()) {
      Finish(false);
      return false;
    }
  }
  if (delay_ > kEps) {
    delay_ -= dt;
    if (delay_ > kEps) return true;
    dt = -delay_;  // what is left of the frame after the delay
    delay_ = 0;
    if (dt <= kEps) return true;
  }
  elapsed_ += dt;
  Compute();
  ApplyToTarget();
  if (onUpdate_) onUpdate_(*this);
  if (elapsed_ >= duration_ - kEps) {
    Finish(true);
    return false;
  }
  return true;
}

void Tweener::Kill(bool complete) {
  if (done_) return;
  if (complete) {
    // Reaches the end value even while the delay is still running.
    elapsed_ = duration_;
    Compute();
    ApplyToTarget();
  }
  Finish(complete);
}

void Tweener::Finish(bool runCallback) {
  done_ = true;
  // Moved out before the call, so the callback finds the tween already done and without callbacks.
  auto cb = std::move(onComplete_);
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
  if (runCallback && cb) cb();
}

}  // namespace pelto::ui
