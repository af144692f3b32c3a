/*
 * Turns the page's pointer and text events into calls on the UI root and the focused text input. A
 * pointer gets a touch id when it goes down and keeps it until it ends or is cancelled; other
 * events from a pointer without an id are ignored. The text methods look up the focus on each call
 * and do nothing unless a text input has it.
 */
#include "platform/web/WebInput.h"

#include <emscripten.h>

#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/TouchIds.h"

// clang-format off
EM_JS(void, pelto_js_edit_text, (const char* text, int maxLength), {
  Module.host.input.editText(UTF8ToString(text), maxLength);
});
// clang-format on

namespace pelto::platform::web {

namespace {
ui::GTextInput* FocusedInput() { return dynamic_cast<ui::GTextInput*>(ui::GRoot::Inst().Focus()); }
}  // namespace

int WebInput::TouchId(int pointerId, bool mouse, bool allocate) {
  auto it = touches_.find(pointerId);
  if (it != touches_.end()) return it->second;
  if (!allocate) return -1;
  // The mouse is always touch 0; a second press of it while it is down is dropped.
  int id = ui::SmallestFreeTouchId(touches_, mouse ? 0 : 1);
  if (mouse && id != 0) return -1;
  touches_[pointerId] = id;
  return id;
}

void WebInput::Pointer(Phase phase, int pointerId, bool mouse, float x, float y, const Letterbox& lb) {
  int id = TouchId(pointerId, mouse, phase == Phase::Begin);
  if (id < 0) return;
  ui::GRoot& root = ui::GRoot::Inst();
  ui::Vec2 p;
  lb.PointToDesign(x, y, p.x, p.y);
  switch (phase) {
    case Phase::Begin: root.TouchBegin(id, p); break;
    case Phase::Move: root.TouchMove(id, p); break;
    case Phase::End: root.TouchEnd(id, p); break;
    case Phase::Cancel: root.CancelTouch(id); break;
  }
  // Freed only after the root has been told. With fingers 1 and 2 down, lifting the first lets the
  // next finger take id 1 again.
  if (phase == Phase::End || phase == Phase::Cancel) touches_.erase(pointerId);
  if (phase == Phase::End) AskForTextIfFocused();
}

void WebInput::ReleaseAll() {
  for (const auto& entry : touches_) ui::GRoot::Inst().CancelTouch(entry.second);
  touches_.clear();
}

void WebInput::AskForTextIfFocused() {
  ui::GTextInput* in = FocusedInput();
  // Further taps on the same input do not ask again; once a touch ends with the focus elsewhere,
  // asked_ changes and the input can be asked for anew.
  if (in == asked_) return;
  asked_ = in;
  if (in && in->Editable()) pelto_js_edit_text(in->Text().c_str(), in->MaxLength());
}

void WebInput::Typed(const std::string& utf8) {
  if (ui::GTextInput* in = FocusedInput()) in->InsertText(utf8);
}

void WebInput::Backspace() {
  if (ui::GTextInput* in = FocusedInput()) in->DeleteBackward();
}

void WebInput::Enter() {
  if (ui::GTextInput* in = FocusedInput()) in->Submit();
}

// Empties the input through DeleteBackward, so each call must shorten a non-empty text for the
// loop to end. The new text then goes in as typed text does, and is submitted once.
void WebInput::ReplaceText(const std::string& utf8) {
  ui::GTextInput* in = FocusedInput();
  if (!in) return;
  while (!in->Text().empty()) in->DeleteBackward();
  in->InsertText(utf8);
  in->Submit();
}

}  // namespace pelto::platform::web
