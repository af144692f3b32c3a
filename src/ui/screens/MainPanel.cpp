/*
 * Runs the main menu: its buttons lead to the saved run, a new run or one of the other screens.
 * OnInit ties each button to a click method, and OnShown sets the menu back to its resting state
 * and starts the music. Continuing a run or starting a new one disposes the menu, while the other
 * screens open with the menu left in place.
 */
#include "ui/screens/MainPanel.h"

#include "app/AppMain.h"
#include "audio/SoundManager.h"
#include "battle/RunFlow.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/HistoryPanel.h"
#include "ui/screens/RoleSelectPanel.h"
#include "ui/screens/SetPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
constexpr int kMenuMusic = 1;
}

const ComponentBinding& MainPanel::Binding() {
  using B = ComponentBinding;
  static const B b{"Main",
                   "MainPanel",
                   {B::Child("congame", &MainPanel::congamebtn), B::Child("newgame", &MainPanel::newgamebtn),
                    B::Child("handbook", &MainPanel::handbookbtn), B::Child("rank", &MainPanel::rankbtn),
                    B::Child("history", &MainPanel::historybtn), B::Child("set", &MainPanel::setbtn),
                    B::Child("help", &MainPanel::helpbtn), B::Child("helpcom", &MainPanel::helpcom),
                    B::Ctrl("confirm", &MainPanel::confirmcon), B::Child("newyes", &MainPanel::newyesbtn),
                    B::Child("newno", &MainPanel::newnobtn)}};
  return b;
}

MainPanel::MainPanel() {
  panelName = ViewName::Main;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPage;
  CreateUI();
}

void MainPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  auto on = [](ui::GObject* o, void (MainPanel::*fn)(), MainPanel* self) {
    // A child that the component lacks is skipped, so the menu works without that button. The
    // callback holds a plain pointer to the panel.
    if (o) o->onClick.Add([self, fn] { (self->*fn)(); });
  };
  on(congamebtn, &MainPanel::clickConGame, this);
  on(newgamebtn, &MainPanel::clickNewGame, this);
  on(handbookbtn, &MainPanel::clickHandBook, this);
  on(rankbtn, &MainPanel::clickRank, this);
  on(historybtn, &MainPanel::clickHistory, this);
  on(setbtn, &MainPanel::clickSet, this);
  on(helpbtn, &MainPanel::clickHelp, this);
  on(helpcom, &MainPanel::clickHelpCom, this);
  on(newyesbtn, &MainPanel::clickNewYes, this);
  on(newnobtn, &MainPanel::clickNewNo, this);
}

void MainPanel::OnShown() {
  BasePanel::OnShown();
  // A run counts as saved when the profile has a Role; clickNewGame asks by the same test, so the
  // two should change together.
  if (congamebtn) congamebtn->SetVisible(GameData::Player() && GameData::Player()->Role);
  // The new-game question may still have been up when the menu was last left, so each showing
  // starts with it closed.
  if (confirmcon) confirmcon->SetSelectedIndex(0);
  if (SoundManager* sound = AppMain::Inst().SoundMgr()) sound->PlayBackGroundById(kMenuMusic, true, false);
}

void MainPanel::clickConGame() {
  // Dispose may drop the last other reference to the panel, so this one keeps it alive until the
  // method returns. When there is no run to continue, the menu is not disposed.
  auto keep = Self();
  // The run flow re-enters the saved layer (logged when there is none).
  if (RunFlow::ContinueRun()) Dispose();
}

bool MainPanel::OnEscape() {
  // The help sheet is closed before the question, one per press. With neither open the result is
  // false, which tells the caller that Escape is still unused.
  if (helpcom && helpcom->Visible()) {
    clickHelpCom();
    return true;
  }
  if (!confirmcon || confirmcon->SelectedIndex() == 0) return false;
  clickNewNo();
  return true;
}

void MainPanel::clickNewGame() {
  bool saved = GameData::Player() && GameData::Player()->Role;
  // Nothing starts yet: page 1 puts the question, and clickNewYes or clickNewNo answers it.
  // Without the controller there is no way to ask, and the new run starts at once.
  if (saved && confirmcon) return confirmcon->SetSelectedIndex(1);
  startNewGame();
}

void MainPanel::clickNewYes() { startNewGame(); }

void MainPanel::clickNewNo() {
  if (confirmcon) confirmcon->SetSelectedIndex(0);
}

void MainPanel::startNewGame() {
  // Held for the same reason as in clickConGame, as Dispose is called from inside the panel's own
  // click.
  auto keep = Self();
  ViewManager* views = AppMain::Inst().ViewMgr();
  // This only opens the role selection; the saved run is not touched here.
  if (auto* select = views->GetView<RoleSelectPanel>(ViewName::RoleSelect)) select->Show();
  Dispose();
}

void MainPanel::clickHandBook() { AppMain::Inst().ViewMgr()->Show(screen::HandBook{}); }

void MainPanel::clickRank() { AppMain::Inst().ViewMgr()->Show(screen::Rank{}); }

void MainPanel::clickHistory() {
  if (auto* history = AppMain::Inst().ViewMgr()->GetView<HistoryPanel>(ViewName::History)) history->Show();
}

void MainPanel::clickSet() {
  if (auto* set = AppMain::Inst().ViewMgr()->GetView<SetPanel>(ViewName::Set)) set->Show();
}

void MainPanel::clickHelp() {
  if (helpcom) helpcom->SetVisible(true);
}

void MainPanel::clickHelpCom() {
  if (helpcom) helpcom->SetVisible(false);
}

}  // namespace pelto
