#include "ui/screens/SetPanel.h"

#include <cmath>

#include "app/AppMain.h"
#include "audio/SoundManager.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewName.h"

namespace pelto {

const ComponentBinding& SetPanel::Binding() {
  using B = ComponentBinding;
  static const B b{"Set",
                   "SetPanel",
                   {B::Child("name", &SetPanel::nametext), B::Child("mbar", &SetPanel::musicbar),
                    B::Child("ebar", &SetPanel::effectbar), B::Child("mask", &SetPanel::clickmask),
                    B::Child("savebtn", &SetPanel::savebtn)}};
  return b;
}

SetPanel::SetPanel() {
  panelName = ViewName::Set;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
  CreateUI();
}

void SetPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (clickmask) clickmask->onClick.Add([this] { clickMask(); });
  if (savebtn) savebtn->onClick.Add([this] { clickSave(); });
}

void SetPanel::OnShown() {
  BasePanel::OnShown();
  if (SoundManager* sound = AppMain::Inst().SoundMgr()) {
    // Shown as whole numbers: 0.29f times 100 is 28.99..., which a save
    // without touching the slider would truncate to 0.28.
    if (musicbar) musicbar->SetValue(std::round(sound->BgVol() * 100.0));
    if (effectbar) effectbar->SetValue(std::round(sound->EffectVol() * 100.0));
  }
  if (nametext && GameData::Player()) nametext->SetText(GameData::Player()->PlayerName());
}

float SetPanel::SliderVolume(double value) { return static_cast<float>(std::trunc(value)) / 100.f; }

void SetPanel::clickMask() { Hide(); }

void SetPanel::clickSave() {
  if (SoundManager* sound = AppMain::Inst().SoundMgr()) {
    if (musicbar) sound->SetBgVol(SliderVolume(musicbar->Value()));
    if (effectbar) sound->SetEffectVol(SliderVolume(effectbar->Value()));
  }
  if (nametext && GameData::Player()) GameData::Player()->SetPlayerName(nametext->Text());
  Dispose();
}

}  // namespace pelto
