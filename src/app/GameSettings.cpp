/*
 * Keeps the animation speed and the text scale in two places: the live value in the frame clock
 * and the UI config, which the getters read, and a copy in the preference store, which Load
 * applies at start-up.
 */
#include "app/GameSettings.h"

#include <algorithm>
#include <iterator>

#include "platform/FrameClock.h"
#include "platform/Prefs.h"
#include "platform/ui/UIConfig.h"

namespace pelto {
namespace {
// Stored values pass through here too: 115 is kept, 120 becomes 100.
int KnownTextScale(int percent) {
  const auto& s = GameSettings::kTextScales;
  return std::find(std::begin(s), std::end(s), percent) != std::end(s) ? percent : 100;
}
}  // namespace

void GameSettings::Load() {
  auto& prefs = platform::Prefs::Inst();
  platform::FrameClock::Inst().SetSpeed(prefs.GetInt(SpeedKey, 1));
  ui::UIConfig::Inst().textScale = KnownTextScale(prefs.GetInt(TextScaleKey, 100));
}

int GameSettings::Speed() { return platform::FrameClock::Inst().Speed(); }

void GameSettings::SetSpeed(int speed) {
  platform::FrameClock::Inst().SetSpeed(speed);
  // Stores the speed the clock reports back, not the raw argument.
  platform::Prefs::Inst().SetInt(SpeedKey, Speed());
}

int GameSettings::TextScale() { return ui::UIConfig::Inst().textScale; }

void GameSettings::SetTextScale(int percent) {
  ui::UIConfig::Inst().textScale = KnownTextScale(percent);
  platform::Prefs::Inst().SetInt(TextScaleKey, TextScale());
}

}  // namespace pelto
