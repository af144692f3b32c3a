#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "ui/battle/LongPressWatch.h"

namespace pelto {

class ComponentBinding;

// One of the 16 cells: open or closed, taking taps, long presses and card drops.
class MapGrid : public ui::GComponent {
 public:
  static constexpr float LongPressTime = LongPressWatch::Time;

  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;

  void SetData(int index);
  void SetOpen(bool open);
  int GridIndex() const { return gridIndex; }
  // A closed cell says it is closed: what lies under it stays hidden until
  // it opens. An open cell shows the tip of its unit, an element first, else
  // a monster; nothing on an empty cell.
  void LongPress();

 private:
  void Click();
  void Drop(ui::EventContext& ctx);

  int gridIndex = -1;
  LongPressWatch press;
  ui::Controller* c1 = nullptr;
  ui::GLoader* maploader = nullptr;
};

}  // namespace pelto
