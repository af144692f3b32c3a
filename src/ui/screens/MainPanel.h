#pragma once
#include "platform/ui/GButton.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class ComponentBinding;

// The main menu ("Main"): continue the saved run, begin a new one, the
// handbook, the leaderboard, the settings and the help sheet.
class MainPanel final : public BasePanel {
 public:
  MainPanel();
  static const ComponentBinding& Binding();

  void OnInit() override;
  void OnShown() override;

  void clickConGame();
  void clickNewGame();
  void clickHandBook();
  void clickRank();
  void clickSet();
  void clickHelp();
  void clickHelpCom();

 private:
  ui::GButton* congamebtn = nullptr;
  ui::GButton* newgamebtn = nullptr;
  ui::GButton* handbookbtn = nullptr;
  ui::GButton* rankbtn = nullptr;
  ui::GButton* setbtn = nullptr;
  ui::GButton* helpbtn = nullptr;
  ui::GComponent* helpcom = nullptr;
};

}  // namespace pelto
