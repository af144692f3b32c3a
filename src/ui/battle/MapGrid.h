#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"

namespace pelto {

class ComponentBinding;

// One of the 16 cells: open or closed, taking taps, long presses and card drops.
class MapGrid : public ui::GComponent {
 public:
  static constexpr float LongPressTime = 0.7f;

  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;

  void SetData(int index);
  void SetOpen(bool open);
  int GridIndex() const { return gridIndex; }
  // The tip of the unit on the cell: an element first, else a monster,
  // revealed or not; nothing on an empty cell.
  void LongPress();

 private:
  void TouchBegin();
  void TouchEnd();
  void Click();
  void Drop(ui::EventContext& ctx);
  void CheckLongPress();
  void StopWatch();

  int gridIndex = -1;
  bool touching = false;
  double touchTime = 0;
  bool showTip = false;
  int watch = 0;  // per-frame timer while pressed
  ui::Controller* c1 = nullptr;
  ui::GLoader* maploader = nullptr;
};

}  // namespace pelto
