/*
 * Turns touches and clicks into button state and shows that state as a page of the controller
 * named "button". Changes to the pressed or selected state go through UpdateState, which picks the
 * page.
 */
#include "platform/ui/GButton.h"

#include "platform/ui/Controller.h"
#include "platform/ui/UIConfig.h"

namespace pelto::ui {

GButton::GButton() {
  onTouchBegin.Add([this] { SetDown(true); });
  onTouchEnd.Add([this] { SetDown(false); });
  onClick.Add([this] { Clicked(); });
}

void GButton::SetSelected(bool v) {
  if (v == selected_) return;
  selected_ = v;
  UpdateState();
}

void GButton::SetMode(ButtonMode m) {
  mode_ = m;
  if (m == ButtonMode::Common) SetSelected(false);
}

void GButton::SetDown(bool d) {
  if (d == down_) return;
  down_ = d;
  UpdateState();
}

void GButton::UpdateState() {
  Touched();
  Controller* c = FindController("button");
  if (!c) return;
  // Pressed wins over selected. A selected button whose controller has no "selected" page shows
  // "down" instead, and if the chosen page does not exist the current one stays.
  std::string page = "up";
  if (down_) page = "down";
  else if (selected_) page = c->PageIndexByName("selected") >= 0 ? "selected" : "down";
  if (c->PageIndexByName(page) >= 0) c->SetSelectedPage(page);
}

void GButton::Clicked() {
  auto& cfg = UIConfig::Inst();
  const std::string& url = sound_.empty() ? cfg.buttonSound : sound_;
  if (!url.empty() && cfg.soundPlayer) cfg.soundPlayer(url, volumeScale_ * cfg.buttonSoundVolumeScale);
  // With this off the click still sounds, but selection is left to the owner, as GList needs.
  if (!changeStateOnClick_) return;
  if (mode_ == ButtonMode::Check) SetSelected(!selected_);
  else if (mode_ == ButtonMode::Radio) SetSelected(true);
}

void GButton::SetupFromPackage() {
  GLabel::SetupFromPackage();
  UpdateState();
}

}  // namespace pelto::ui
