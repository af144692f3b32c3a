#pragma once
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class AnaCom;
class ComponentBinding;

// The two popups that end a run: the death screen ("Dead") and the victory
// screen after the last layer ("GameEnd"). Both show the run's statistics
// ("ana"), the layer reached and the run's seed, and their OK ends the run and goes back to
// the main menu. A full-screen mask keeps the battle below from every tap.
class RunEndPanel : public BasePanel {
 public:
  void OnInit() override;
  void OnShown() override;
  // Only OK leaves this screen.
  bool OnEscape() override { return true; }

  virtual void clickOk() = 0;

 protected:
  // The binding table of a component of "LayerEnd" with these children.
  static ComponentBinding BindingOf(const char* component);
  RunEndPanel(const char* view, const ComponentBinding& binding);

 private:
  AnaCom* anacom = nullptr;
  ui::GButton* okbtn = nullptr;
  ui::GTextField* layertext = nullptr;
  ui::GTextField* seedtext = nullptr;  // the run's seed, for a friend to play the same run
};

class DeadPanel final : public RunEndPanel {
 public:
  DeadPanel();
  static const ComponentBinding& Binding();
  // Reports the run, ends it and shows the main menu.
  void clickOk() override;
};

class GameEndPanel final : public RunEndPanel {
 public:
  GameEndPanel();
  static const ComponentBinding& Binding();
  // Reports the run, clears the battle, ends the run and shows the main menu.
  void clickOk() override;
};

}  // namespace pelto
