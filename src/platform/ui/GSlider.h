#pragma once
#include "platform/ui/GProgressBar.h"

namespace pelto::ui {

// A progress bar the player sets: a touch on it, and the drag that follows,
// moves Value() to the point's fraction of the width (whole numbers when
// WholeNumbers()); onChanged fires after each change by the player.
class GSlider : public GProgressBar {
 public:
  GSlider();

  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v) { wholeNumbers_ = v; }
  Color GripColor() const { return grip_; }
  void SetGripColor(Color c);

  EventListener onChanged;

 private:
  void UpdateFromTouch(Vec2 global);
  bool wholeNumbers_ = false;
  Color grip_{230, 230, 230, 255};
  int touchId_ = -1;
};

}  // namespace pelto::ui
