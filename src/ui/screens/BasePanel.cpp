/*
 * Builds a panel's content from its package and runs its show, hide and dispose steps. isInited
 * ties them together: OnInit sets it, Dispose clears it, and OnShown builds the content when it is
 * off.
 */
#include "ui/screens/BasePanel.h"

#include "app/AppMain.h"
#include "app/ResourcesManager.h"
#include "platform/Log.h"
#include "platform/ui/UIPackage.h"
#include "ui/screens/ViewManager.h"

namespace pelto {

void BasePanel::CreateUI() {
  if (pkgName.empty() || objName.empty()) {
    platform::Log::Error(panelName + " pkgName or objName is null");
    return;
  }
  if (ResourcesManager* res = AppMain::Inst().ResMgr()) res->AddUIPackage(pkgName);
  // Component classes have to be registered before CreateObject below builds the content that uses
  // them.
  setItemExtension();
  auto content = std::dynamic_pointer_cast<ui::GComponent>(ui::UIPackage::CreateObject(pkgName, objName));
  if (!content) {
    platform::Log::Error(panelName + ": no component " + objName + " in package " + pkgName);
    return;
  }
  SetContentPane(content);
  Init();
  MakeFullScreen();
  if (ShowType == ShowPopup) content->SetPivot(0.5f, 0.5f);
}

void BasePanel::OnInit() { isInited = true; }

void BasePanel::OnShown() {
  // This also retries a build that returned early, since isInited then stayed false.
  if (!isInited) CreateUI();
  if (ViewManager* views = AppMain::Inst().ViewMgr()) views->ViewShown();
}

void BasePanel::DoShowAnimation() {
  OnShown();
  // A popup whose build failed has no content to scale.
  if (ShowType != ShowPopup || !ContentPane()) return;
  ContentPane()->SetScale(PopupScaleFrom, PopupScaleFrom);
  ContentPane()->TweenScale({1, 1}, PopupScaleTime);
}

void BasePanel::DoHideAnimation() { HideImmediately(); }

bool BasePanel::OnEscape() {
  if (ShowType != ShowPopup) return false;
  Hide();
  return true;
}

void BasePanel::Dispose() {
  if (IsDisposed()) return;
  auto keep = Self();  // the cache may hold the last reference
  isInited = false;
  ui::GWindow::Dispose();
  if (ViewManager* views = AppMain::Inst().ViewMgr()) views->RemoveView(panelName, this);
}

}  // namespace pelto
