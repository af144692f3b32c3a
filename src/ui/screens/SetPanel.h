#pragma once
#include <array>

#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextInput.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;

// The settings popup ("Set"): music and effect volume sliders (0..100), the
// player's name, the animation speed, the text size and the language. The mask
// closes it unsaved; save stores and applies them all and disposes. A language
// is taken the moment its button is tapped.
class SetPanel final : public BasePanel {
 public:
  SetPanel();
  static const ComponentBinding& Binding();

  void OnInit() override;
  void OnShown() override;

  void clickMask();
  void clickSave();
  // Picks option i (0-2) of the speed or text-size row; saved by clickSave.
  void clickSpeed(int i);
  void clickTextSize(int i);
  int ChosenSpeed() const { return speed; }
  int ChosenTextScale() const { return textScale; }
  // The language buttons: the texts switch at once (stored, the screens built again).
  void clickLang(int index);

  // A slider's value as a volume: its whole part over 100 (37.9 gives 0.37).
  static float SliderVolume(double value);

 private:
  ui::GTextInput* nametext = nullptr;
  ui::GSlider* musicbar = nullptr;
  ui::GSlider* effectbar = nullptr;
  ui::GGraph* clickmask = nullptr;
  ui::GButton* savebtn = nullptr;
  ui::GButton* speedbtn0 = nullptr;
  ui::GButton* speedbtn1 = nullptr;
  ui::GButton* speedbtn2 = nullptr;
  ui::GButton* sizebtn0 = nullptr;
  ui::GButton* sizebtn1 = nullptr;
  ui::GButton* sizebtn2 = nullptr;
  int speed = 1;
  int textScale = 100;

  void showChoices();
  std::array<ui::GButton*, 3> speedButtons() const { return {speedbtn0, speedbtn1, speedbtn2}; }
  std::array<ui::GButton*, 3> sizeButtons() const { return {sizebtn0, sizebtn1, sizebtn2}; }
  ui::GButton* langbtn0 = nullptr;
  ui::GButton* langbtn1 = nullptr;
};

}  // namespace pelto
