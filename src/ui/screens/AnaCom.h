#pragma once
#include <array>

#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// The run's statistics ("LayerEnd"/"AnaCom"), shown by the death and the
// game-end screens: monsters killed by table level 1-3, the run gold and the
// profile money gained, and the score.
class AnaCom : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  // Fills the fields from the current run; zeros without one.
  void SetData();

 private:
  ui::GTextField* kill0 = nullptr;
  ui::GTextField* kill1 = nullptr;
  ui::GTextField* kill2 = nullptr;
  ui::GTextField* money0 = nullptr;
  ui::GTextField* money1 = nullptr;
  std::array<ui::GTextField*, 3> killTexts{};
  std::array<ui::GTextField*, 2> moneyTexts{};
  ui::GTextField* scoretext = nullptr;
};

}  // namespace pelto
