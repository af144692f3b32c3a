#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// One attribute with its icon: hit points, attack or armour.
class AttrItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  // Armour (4) hides at 0 when `hide` is set; attack (3) and hit points (2)
  // always show; any other key shows the number only.
  void SetDataByAttrIndex(int index, int num, bool hide);

 private:
  ui::GLoader* loader = nullptr;
  ui::GTextField* num = nullptr;
  ui::Controller* c1 = nullptr;
};

}  // namespace pelto
