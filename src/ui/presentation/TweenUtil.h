#pragma once
#include <functional>
#include <memory>

#include "platform/ui/Tweener.h"

namespace pelto::ui {
class GObject;
}

namespace pelto {

// The two position tweens the flying effects use; the caller sets the ease
// and the completion on the tween returned.
class TweenUtil {
 public:
  // From (sx, sy) to (ex, ey) in a straight line over `time` seconds.
  static std::shared_ptr<ui::Tweener> LineTween(ui::GObject* obj, float sx, float sy, float ex, float ey, float time);
  // From (sx, sy) to (ex, ey) along one cubic Bezier segment with control
  // points (p1x, p1y) and (p2x, p2y); cb, when given, runs at the end.
  static std::shared_ptr<ui::Tweener> BezierTween(ui::GObject* obj, std::function<void()> cb, float sx, float sy,
                                                  float ex, float ey, float p1x, float p1y, float p2x, float p2y,
                                                  float time);
};

}  // namespace pelto
