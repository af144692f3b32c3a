#pragma once
#include "platform/ui/GComponent.h"

namespace pelto::ui {
class Transition;
}

namespace pelto {

// What the pooled presentation items share: a pool hands out the items whose
// use flag is off, an item is shown exactly while it is in use, and a
// one-shot item (not from a pool) is dropped when its play ends.
class PooledItem : public ui::GComponent {
 public:
  bool UseFlag() const { return useflag; }
  void SetUseFlag(bool on) {
    useflag = on;
    SetVisible(on);
  }

 protected:
  // Centred on its position, never in the way of a touch, hidden until used.
  void PrepareItem() {
    SetPivot(0.5f, 0.5f, true);
    SetTouchable(false);
    SetVisible(false);
  }
  // Kept inside the screen, plays t (or nothing), then is freed.
  void PlayThenFree(ui::Transition* t);

  bool onesHud = false;

 private:
  bool useflag = false;
};

}  // namespace pelto
