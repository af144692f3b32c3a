/*
 * Times a press with a frame callback that exists only while the object is held and the long press
 * has not yet fired.
 */
#include "ui/battle/LongPressWatch.h"

#include "platform/FrameClock.h"
#include "platform/ui/Timers.h"

namespace pelto {

void LongPressWatch::Attach(ui::GObject& obj, std::function<void()> onLong) {
  onLong_ = std::move(onLong);
  obj.onTouchBegin.Add([this] { Begin(); });
  obj.onTouchEnd.Add([this] { End(); });
}

void LongPressWatch::Begin() {
  touching_ = true;
  fired_ = false;
  touchTime_ = platform::FrameClock::Inst().Time();
  // Drops a watch left from a press whose end never arrived, so two never run together.
  Stop();
  timer_ = ui::Timers::Inst().AddUpdate([this] { Check(); });
}

void LongPressWatch::End() {
  touching_ = false;
  Stop();
}

void LongPressWatch::Stop() {
  if (timer_) ui::Timers::Inst().Remove(timer_);
  timer_ = 0;
}

void LongPressWatch::Check() {
  if (!touching_ || fired_) return;
  // Held for Time of the player's time: game time runs Speed() times faster.
  const auto& clock = platform::FrameClock::Inst();
  // At Speed() 2 the press needs 1.4 of game time, which is 0.7 for the player. The small term
  // absorbs rounding.
  if (clock.Time() - touchTime_ + 1e-6 < Time * clock.Speed()) return;
  fired_ = true;
  Stop();
  if (onLong_) onLong_();
}

bool LongPressWatch::TakeLongPress() {
  bool was = fired_;
  fired_ = false;
  return was;
}

}  // namespace pelto
