/*
 * Runs the in-battle menu: Open saves the user and shows the panel, and the buttons lead back to
 * the battle, to the settings or out of the run. Resume and settings only hide the panel, while
 * quitting disposes it before RunFlow takes over.
 */
#include "ui/screens/GameMenuPanel.h"

#include "app/AppMain.h"
#include "battle/BattleMgr.h"
#include "battle/RunFlow.h"
#include "profile/SaveManager.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/SetPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {

const ComponentBinding& GameMenuPanel::Binding() {
  using B = ComponentBinding;
  using P = GameMenuPanel;
  static const B b{"Set",
                   "GameMenuPanel",
                   {B::Child("mask", &P::clickmask), B::Child("resumebtn", &P::resumebtn),
                    B::Child("setbtn", &P::setbtn), B::Child("quitbtn", &P::quitbtn)}};
  return b;
}

GameMenuPanel::GameMenuPanel() {
  panelName = ViewName::GameMenu;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
  CreateUI();
}

bool GameMenuPanel::Open() {
  if (!BattleMgr::Exists()) return false;
  // Saved before the menu is fetched, so the save doesn't depend on the menu being available.
  if (auto* save = AppMain::Inst().SaveMgr()) save->SaveUser();
  auto* menu = AppMain::Inst().ViewMgr()->GetView<GameMenuPanel>(ViewName::GameMenu);
  if (!menu) return false;
  menu->Show();
  return true;
}

void GameMenuPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  // A tap on the mask counts as resume.
  if (clickmask) clickmask->onClick.Add([this] { clickResume(); });
  if (resumebtn) resumebtn->onClick.Add([this] { clickResume(); });
  if (setbtn) setbtn->onClick.Add([this] { clickSet(); });
  if (quitbtn) quitbtn->onClick.Add([this] { clickQuit(); });
}

void GameMenuPanel::clickResume() { Hide(); }

void GameMenuPanel::clickSet() {
  Hide();
  if (auto* set = AppMain::Inst().ViewMgr()->GetView<SetPanel>(ViewName::Set)) set->Show();
}

void GameMenuPanel::clickQuit() {
  // Holds the panel until this method returns, since Dispose is called from a click on one of the
  // panel's own buttons.
  auto keep = Self();
  Dispose();
  RunFlow::SaveAndQuit();
}

}  // namespace pelto
