#pragma once
#include <memory>

#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"

namespace pelto {

class ComponentBinding;
class ElementData;

// A map element on the grid (door, gold, chest, shop, equipment ...).
class ElementGrid : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(const WorldPtr<ElementData>& ele);
  void CheckShow();
  void EquipEffect();

  WorldPtr<ElementData> EleData;

 private:
  ui::GLoader* bodyLoader = nullptr;
};

// The marker on a locked cell.
class LockGrid : public ui::GComponent {
 public:
  // -1 hides the marker.
  void SetData(int index);
};

}  // namespace pelto
