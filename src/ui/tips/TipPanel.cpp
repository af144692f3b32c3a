/*
 * Gives tips their common opening and closing: Open names the view and its component and creates
 * the UI, and OnInit adds the tap handler.
 */
#include "ui/tips/TipPanel.h"

namespace pelto {

void TipPanel::Open(const char* view, const ComponentBinding& binding, Closing closing) {
  panelName = view;
  pkgName = binding.Package();
  objName = binding.Component();
  ShowType = ShowPopup;
  closing_ = closing;
  CreateUI();
}

void TipPanel::OnInit() {
  BasePanel::OnInit();
  ui::GComponent* content = ContentPane();
  if (!content) return;
  content->onClick.Add([this](ui::EventContext& ctx) {
    // A tap on the mask disposes the panel in either closing mode; elsewhere a tap only hides it,
    // and only with AnyTap.
    if (bgmask && ctx.initiator == bgmask) {
      OnPlayerClose();
      return Dispose();
    }
    if (closing_ != Closing::AnyTap || !IsShowing()) return;
    OnPlayerClose();
    Hide();
  });
}

bool TipPanel::OnEscape() {
  if (IsShowing()) OnPlayerClose();
  return BasePanel::OnEscape();
}

}  // namespace pelto
