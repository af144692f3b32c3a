#pragma once
#include <memory>

#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class BuffData;
class ComponentBinding;

// A buff's icon and, when its row says so, its remaining times.
class BuffItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;
  void SetData(const WorldPtr<BuffData>& buff);
  void refresh();

 private:
  void OnTimes(const GEvent& e);
  WorldPtr<BuffData> buffdata;
  ui::GLoader* loader = nullptr;
  ui::GTextField* num = nullptr;
};

}  // namespace pelto
