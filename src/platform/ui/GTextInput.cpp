/*
 * Edits the text in whole UTF-8 code points, at its end. Insertion and deletion work on a copy,
 * store it with SetText() and then fire onChanged, so a listener sees the new text.
 */
#include "platform/ui/GTextInput.h"

#include "platform/ui/GRoot.h"

namespace pelto::ui {

namespace {
// Skips continuation bytes (10xxxxxx): a two-byte letter counts as one.
int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

GTextInput::GTextInput() {
  SetMarkup(false);
  SetSingleLine(true);
  onTouchBegin.Add([this](EventContext&) {
    if (editable_) GRoot::Inst().SetFocus(this);
  });
}

void GTextInput::SetPromptText(const std::string& p) {
  prompt_ = p;
  Touched();
}

void GTextInput::InsertText(const std::string& utf8) {
  if (!editable_ || utf8.empty()) return;
  std::string t = Text();
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 1;
    while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80) ++len;
    // Checked before each code point, so a long paste is cut at the limit, not refused.
    if (maxLength_ > 0 && CodePoints(t) >= maxLength_) break;
    t += utf8.substr(i, len);
    i += len;
  }
  if (t == Text()) return;
  SetText(t);
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onChanged.Call(ctx);
}

void GTextInput::DeleteBackward() {
  std::string t = Text();
  if (!editable_ || t.empty()) return;
  // Steps back to the lead byte, so no partial character is left.
  size_t i = t.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
  t.erase(i);
  SetText(t);
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onChanged.Call(ctx);
}

void GTextInput::Submit() {
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onSubmit.Call(ctx);
}

}  // namespace pelto::ui
