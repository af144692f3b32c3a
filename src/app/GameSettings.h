#pragma once

namespace pelto {

// The player's display settings beside the volumes: the animation speed
// (game steps per drawn frame) and the text size. Kept in the preference
// store and applied to the clock and the UI at once.
class GameSettings {
 public:
  static constexpr const char* SpeedKey = "Pelto_AnimSpeed";
  static constexpr const char* TextScaleKey = "Pelto_TextScale";
  static constexpr int kTextScales[] = {100, 115, 130};

  // At start-up: the stored settings applied.
  static void Load();
  static int Speed();
  static void SetSpeed(int speed);  // 1, 2 or 4; anything else is 1
  static int TextScale();
  static void SetTextScale(int percent);  // one of kTextScales; anything else is 100
};

}  // namespace pelto
