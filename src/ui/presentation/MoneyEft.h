#pragma once
#include <memory>

#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// "+N" with a currency icon rising from a map cell, then gone.
class MoneyEft : public ui::GComponent {
 public:
  static constexpr float RiseTime = 1.0f;
  static constexpr float RiseBy = 70;

  static const ComponentBinding& Binding();
  void OnConstruct() override;

  // Over the unit view at grid index `index`: type 0 the run's gold, 1 the profile's money.
  static std::shared_ptr<MoneyEft> Create(int index, int type, int num);
  // From the screen-root point p.
  static std::shared_ptr<MoneyEft> CreateAt(ui::Vec2 p, int type, int num);

 private:
  ui::GTextField* numtext = nullptr;
  ui::GLoader* iconloader = nullptr;
};

}  // namespace pelto
