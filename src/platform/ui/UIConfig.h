#pragma once
#include <functional>
#include <map>
#include <string>

namespace pelto::ui {

// Toolkit defaults, set once at start-up.
struct UIConfig {
  static UIConfig& Inst();

  std::string defaultFont;
  std::string buttonSound;  // played by buttons without their own sound
  float buttonSoundVolumeScale = 1;
  // Plays a click sound (url, volume scale); set by the game's sound layer.
  std::function<void(const std::string&, float)> soundPlayer;
  float clickDragSensitivity = 10;  // design units a touch may move and still be a click
  float touchDragSensitivity = 10;  // movement that starts dragging a draggable object
  // A touch on a window moves it above the other windows.
  bool bringWindowToFrontOnClick = false;
  float designWidth = 1080, designHeight = 1920;
  // Text size in percent of the authored size (the player's readability
  // setting): text grows by it where its box has room and shrinks back
  // into the box where it has not.
  int textScale = 100;

  // The packages' texts in the language shown, the current world's (a switch
  // in one game leaves another's alone): a text, title, prompt or gear text of
  // a package found here is built as its value; empty: as written.
  static void SetTexts(std::map<std::string, std::string> texts);
  static const std::string& Translate(const std::string& text);
};

}  // namespace pelto::ui
