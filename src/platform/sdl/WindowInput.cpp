/*
 * Sorts each window event into one of three routes: loss of focus cancels the held touches, text
 * and keys go to the focused input, and everything else is offered to the touch mapper, whose
 * result goes to the UI root by phase.
 */
#include "platform/sdl/WindowInput.h"

#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"

namespace pelto::platform::sdl {

namespace {
// Null both when nothing has the focus and when the focused object is not a text input.
ui::GTextInput* FocusedInput() { return dynamic_cast<ui::GTextInput*>(ui::GRoot::Inst().Focus()); }
}  // namespace

bool WindowInput::HandleKey(const SDL_KeyboardEvent& k) {
  ui::GTextInput* in = FocusedInput();
  if (!in) return false;
  switch (k.keysym.sym) {
    case SDLK_BACKSPACE: in->DeleteBackward(); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: in->Submit(); return true;
    default: return false;
  }
}

bool WindowInput::Handle(const SDL_Event& e) {
  ui::GRoot& root = ui::GRoot::Inst();
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      for (int id : touches_.ReleaseAll()) root.CancelTouch(id);
      return true;
    case SDL_TEXTINPUT:
      if (ui::GTextInput* in = FocusedInput()) in->InsertText(e.text.text);
      // Typed text counts as dealt with even when no input took it, whereas a key without a
      // focused input is left to the caller.
      return true;
    case SDL_KEYDOWN: return HandleKey(e.key);
    default: break;
  }
  int ww = 0, wh = 0;
  window_.WindowSize(ww, wh);
  auto t = touches_.Map(e, window_.CurrentLetterbox(), ww, wh);
  if (!t) return false;
  ui::Vec2 p{t->x, t->y};
  switch (t->phase) {
    case TouchPoint::Phase::Begin: root.TouchBegin(t->id, p); break;
    case TouchPoint::Phase::Move: root.TouchMove(t->id, p); break;
    case TouchPoint::Phase::End: root.TouchEnd(t->id, p); break;
  }
  return true;
}

}  // namespace pelto::platform::sdl
