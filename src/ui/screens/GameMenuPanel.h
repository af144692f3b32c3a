#pragma once
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;

// The battle's game menu ("GameMenu"), opened by the gear button (or
// Escape) after the run has been saved: resume, the settings, or save and
// quit to the main menu, from which "continue" picks the run up again.
class GameMenuPanel final : public BasePanel {
 public:
  GameMenuPanel();
  static const ComponentBinding& Binding();
  // Saves the profile and shows the menu; false outside a battle.
  static bool Open();

  void OnInit() override;

  void clickResume();
  void clickSet();
  void clickQuit();

 private:
  ui::GGraph* clickmask = nullptr;
  ui::GButton* resumebtn = nullptr;
  ui::GButton* setbtn = nullptr;
  ui::GButton* quitbtn = nullptr;
};

}  // namespace pelto
