#pragma once
#include <SDL.h>

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/TouchInput.h"

namespace pelto::platform::sdl {

// Hands the window's input to the UI root: mouse and fingers as touches in
// design units (letterbox-aware), typed text and editing keys to the focused
// text input; touches are cancelled when the window loses the focus.
class WindowInput {
 public:
  explicit WindowInput(const GameWindow& window) : window_(window) {}

  // True when the event was input for the UI (and is dealt with).
  bool Handle(const SDL_Event& e);

 private:
  bool HandleKey(const SDL_KeyboardEvent& k);
  const GameWindow& window_;
  TouchInput touches_;
};

}  // namespace pelto::platform::sdl
