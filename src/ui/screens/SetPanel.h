#pragma once
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextInput.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;

// The settings popup ("Set"): music and effect volume sliders (0..100) and
// the player's name. The mask closes it unsaved; save stores and disposes.
class SetPanel final : public BasePanel {
 public:
  SetPanel();
  static const ComponentBinding& Binding();

  void OnInit() override;
  void OnShown() override;

  void clickMask();
  void clickSave();

  // A slider's value as a volume: its whole part over 100 (37.9 gives 0.37).
  static float SliderVolume(double value);

 private:
  ui::GTextInput* nametext = nullptr;
  ui::GSlider* musicbar = nullptr;
  ui::GSlider* effectbar = nullptr;
  ui::GGraph* clickmask = nullptr;
  ui::GButton* savebtn = nullptr;
};

}  // namespace pelto
