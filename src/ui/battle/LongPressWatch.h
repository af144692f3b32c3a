#pragma once
#include <functional>

#include "platform/ui/GObject.h"

namespace pelto {

// A long press on one object: held for Time or longer of the player's time
// (the same at every animation speed; tested every frame),
// `onLong` runs once, and the click that ends that press is not a tap. Every
// new press starts afresh, so a long press never leaves the object deaf.
class LongPressWatch {
 public:
  static constexpr float Time = 0.7f;

  void Attach(ui::GObject& obj, std::function<void()> onLong);
  // True when the click now ending a press belongs to a long press (asked
  // once per click: the next press starts afresh).
  bool TakeLongPress();
  // Drops the frame watch; the owner calls it when it is disposed.
  void Stop();

 private:
  void Begin();
  void End();
  void Check();

  std::function<void()> onLong_;
  bool touching_ = false;
  bool fired_ = false;
  double touchTime_ = 0;
  int timer_ = 0;
};

}  // namespace pelto
