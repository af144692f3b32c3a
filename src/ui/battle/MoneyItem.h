#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// The run's gold (page 0) or the profile's money (page 1) with its amount.
class MoneyItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(int num, int type);

 private:
  ui::Controller* c1 = nullptr;
  ui::GTextField* title = nullptr;
};

}  // namespace pelto
