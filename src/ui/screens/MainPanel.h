#pragma once
#include "platform/ui/GButton.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;

// The main menu ("Main"): continue the saved run, begin a new one (asked
// first when it would replace a saved run), the handbook, the leaderboard,
// the run history, the settings and the help sheet.
class MainPanel final : public BasePanel {
 public:
  MainPanel();
  static const ComponentBinding& Binding();

  void OnInit() override;
  void OnShown() override;
  // Escape closes the help sheet, else the new-game question; the menu itself stays.
  bool OnEscape() override;

  void clickConGame();
  void clickNewGame();
  void clickHandBook();
  void clickRank();
  void clickHistory();
  void clickSet();
  void clickHelp();
  void clickHelpCom();
  // The new-game question: replace the saved run, or keep it.
  void clickNewYes();
  void clickNewNo();

 private:
  ui::GButton* congamebtn = nullptr;
  ui::GButton* newgamebtn = nullptr;
  ui::GButton* handbookbtn = nullptr;
  ui::GButton* rankbtn = nullptr;
  ui::GButton* historybtn = nullptr;
  ui::GButton* setbtn = nullptr;
  ui::GButton* helpbtn = nullptr;
  ui::GComponent* helpcom = nullptr;
  ui::Controller* confirmcon = nullptr;  // page 1 while the new-game question is up
  ui::GButton* newyesbtn = nullptr;
  ui::GButton* newnobtn = nullptr;

  void startNewGame();
};

}  // namespace pelto
