#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// A treasure icon ("Base"/"TreasureGrid"): picture "itemLoader", counter
// "count" and the flash "t0".
class TreasureGrid : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;

  int TreasureId = 0;

  // A treasure row outside a run: its picture, no counter.
  void SetDataById(int id);

 private:
  ui::GLoader* itemLoader = nullptr;
  ui::GTextField* count = nullptr;
  ui::Transition* t0 = nullptr;
};

}  // namespace pelto
