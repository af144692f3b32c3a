/*
 * Copies the stored settings into the popup's controls each time it is shown, and writes them back
 * only from clickSave. The constructor creates the UI, OnInit binds the children and hooks the
 * taps, and OnShown fills in the values. Taps on the speed and text-size rows change only the
 * members speed and textScale, while volumes and name stay in their widgets until the save reads
 * them. The language bypasses all this and goes straight to LangUtils.
 */
#include "ui/screens/SetPanel.h"

#include <cmath>

#include "app/AppMain.h"
#include "app/GameSettings.h"
#include "audio/SoundManager.h"
#include "platform/FrameClock.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/LangUtils.h"
#include "ui/screens/ViewName.h"

namespace pelto {

const ComponentBinding& SetPanel::Binding() {
  using B = ComponentBinding;
  static const B b{"Set",
                   "SetPanel",
                   {B::Child("name", &SetPanel::nametext), B::Child("mbar", &SetPanel::musicbar),
                    B::Child("ebar", &SetPanel::effectbar), B::Child("mask", &SetPanel::clickmask),
                    B::Child("savebtn", &SetPanel::savebtn), B::Child("speed0", &SetPanel::speedbtn0),
                    B::Child("speed1", &SetPanel::speedbtn1), B::Child("speed2", &SetPanel::speedbtn2),
                    B::Child("textsize0", &SetPanel::sizebtn0), B::Child("textsize1", &SetPanel::sizebtn1),
                    B::Child("textsize2", &SetPanel::sizebtn2), B::Child("lang0", &SetPanel::langbtn0),
                    B::Child("lang1", &SetPanel::langbtn1)}};
  return b;
}

SetPanel::SetPanel() {
  panelName = ViewName::Set;
  // Both names come from Binding(), so the component that is created and the children bound in
  // OnInit share one definition.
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
  auto speeds = speedButtons();
  auto sizes = sizeButtons();
  for (int i = 0; i < 3; ++i) {
    // i is captured by value, so each button keeps its own option number after the loop has ended.
    if (speeds[i]) speeds[i]->onClick.Add([this, i] { clickSpeed(i); });
    if (sizes[i]) sizes[i]->onClick.Add([this, i] { clickTextSize(i); });
  }
  if (langbtn0) langbtn0->onClick.Add([this] { clickLang(0); });
  if (langbtn1) langbtn1->onClick.Add([this] { clickLang(1); });
}

void SetPanel::clickSpeed(int i) {
  speed = platform::FrameClock::kSpeeds[i];
  showChoices();
}

void SetPanel::clickTextSize(int i) {
  textScale = GameSettings::kTextScales[i];
  showChoices();
}

// The chosen option of each row is selected (filled and ticked).
void SetPanel::showChoices() {
  // The rows compare values, not positions, so a stored value missing from its table leaves that
  // row with nothing selected.
  auto speeds = speedButtons();
  auto sizes = sizeButtons();
  for (int i = 0; i < 3; ++i) {
    if (speeds[i]) speeds[i]->SetSelected(platform::FrameClock::kSpeeds[i] == speed);
    if (sizes[i]) sizes[i]->SetSelected(GameSettings::kTextScales[i] == textScale);
  }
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
  // Reading the stored values again drops any choice left over from an earlier showing that was
  // closed unsaved.
  speed = GameSettings::Speed();
  textScale = GameSettings::TextScale();
  showChoices();
  const int shown = TextLangUtils::Index(LangUtils::Current());
  if (langbtn0) langbtn0->SetSelected(shown == 0);
  if (langbtn1) langbtn1->SetSelected(shown == 1);
}

void SetPanel::clickLang(int index) {
  auto keep = Self();  // the switch builds this popup again
  LangUtils::Switch(TextLangUtils::At(index));
}

// Whole percentages survive a show and a save: 0.29f is shown as 29 and comes back as 29 / 100. A
// finer volume does not: 0.375 is shown as 38 and saved as 0.38.
float SetPanel::SliderVolume(double value) { return static_cast<float>(std::trunc(value)) / 100.f; }

void SetPanel::clickMask() { Hide(); }

// Dispose comes last because the sliders and the name field are read from this popup's own
// widgets. Without a sound manager the volumes are skipped and the rest is still saved.
void SetPanel::clickSave() {
  if (SoundManager* sound = AppMain::Inst().SoundMgr()) {
    if (musicbar) sound->SetBgVol(SliderVolume(musicbar->Value()));
    if (effectbar) sound->SetEffectVol(SliderVolume(effectbar->Value()));
  }
  if (nametext && GameData::Player()) GameData::Player()->SetPlayerName(nametext->Text());
  GameSettings::SetSpeed(speed);
  GameSettings::SetTextScale(textScale);
  Dispose();
}

}  // namespace pelto
