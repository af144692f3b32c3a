/*
 * Builds the position tweens; BezierTween takes the tween made by LineTween and gives it a curved
 * path.
 */
#include "ui/presentation/TweenUtil.h"

#include "platform/ui/GObject.h"
#include "platform/ui/GTween.h"

namespace pelto {

std::shared_ptr<ui::Tweener> TweenUtil::LineTween(ui::GObject* obj, float sx, float sy, float ex, float ey,
                                                  float time) {
  auto t = ui::GTween::To(ui::Vec2{sx, sy}, ui::Vec2{ex, ey}, time);
  if (obj) {
    // Placed at the start at once, so the object is not seen at its old position before the tween
    // first updates it.
    obj->SetXY(sx, sy);
    t->SetTarget(obj, ui::TweenProp::XY);
  }
  return t;
}

std::shared_ptr<ui::Tweener> TweenUtil::BezierTween(ui::GObject* obj, std::function<void()> cb, float sx, float sy,
                                                    float ex, float ey, float p1x, float p1y, float p2x, float p2y,
                                                    float time) {
  auto t = LineTween(obj, sx, sy, ex, ey, time);
  // The curve has the line's own end points, so the control points bend the way between them but
  // not where it starts or lands.
  t->SetPath(ui::CubicBezier{{sx, sy}, {p1x, p1y}, {p2x, p2y}, {ex, ey}});
  if (cb) t->OnComplete(std::move(cb));
  return t;
}

}  // namespace pelto
