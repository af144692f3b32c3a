#pragma once
#include <memory>

#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;
class TreasureData;

// A treasure icon ("Base"/"TreasureGrid"): picture "itemLoader", counter
// "count" and the flash "t0".
class TreasureGrid : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;

  int TreasureId = 0;
  WorldPtr<TreasureData> TData;

  // A held treasure: its picture and its skill counter.
  void SetData(const WorldPtr<TreasureData>& t);
  void UpdateCount();

  // A treasure row outside a run: its picture, no counter.
  void SetDataById(int id);

 private:
  void OnTick(const GEvent& e);
  ui::GLoader* itemLoader = nullptr;
  ui::GTextField* count = nullptr;
  ui::Transition* t0 = nullptr;
};

}  // namespace pelto
