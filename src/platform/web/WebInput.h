#pragma once
#include <map>
#include <string>

#include "platform/web/WebCanvas.h"

namespace pelto::platform::web {

// The page's pointer and key events to the UI root, as the window's input
// gives them: the mouse is touch 0, fingers 1, 2, ... (the smallest free id),
// positions in design units; typed text and Backspace/Enter go to the
// focused text input. A phone has no keys: a text input that takes the focus
// asks the page for the text (its own text box) instead.
class WebInput {
 public:
  enum class Phase { Begin = 0, Move = 1, End = 2, Cancel = 3 };

  // `x`, `y`: CSS pixels from the canvas's top left corner.
  void Pointer(Phase phase, int pointerId, bool mouse, float x, float y, const Letterbox& lb);
  // Every touch that is down is cancelled (the page lost the focus).
  void ReleaseAll();
  void Typed(const std::string& utf8);
  void Backspace();
  void Enter();
  // The whole text of the focused input replaced (the phone's text box).
  void ReplaceText(const std::string& utf8);

 private:
  int TouchId(int pointerId, bool mouse, bool allocate);
  void AskForTextIfFocused();
  std::map<int, int> touches_;  // page pointer id -> touch id
  void* asked_ = nullptr;       // the input the page was last asked to edit
};

}  // namespace pelto::platform::web
