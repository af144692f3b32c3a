#pragma once
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;

// The rebirth offer ("Reborn", a page over the battle): rise again after a
// rewarded ad, or give up the run. It covers the whole screen, so nothing
// below takes a tap until one is chosen; either choice hides it.
class RebornPanel final : public BasePanel {
 public:
  RebornPanel();
  static const ComponentBinding& Binding();

  void OnInit() override;
  void OnShown() override;
  // The choice has to be made on the screen: Escape does nothing here.
  bool OnEscape() override { return true; }

  void clickDead();
  void clickBorn();

 private:
  ui::GButton* deadbtn = nullptr;
  ui::GButton* bornbtn = nullptr;
  ui::GTextField* counttext = nullptr;
};

}  // namespace pelto
