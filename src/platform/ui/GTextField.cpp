/*
 * Keeps the source text and the runs made from it in step. A new text or a mark-up switch goes
 * through Reparse(), while the style setters store their value and call Touched() without parsing
 * again.
 */
#include "platform/ui/GTextField.h"

namespace pelto::ui {

GTextField::GTextField() = default;

void GTextField::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  Reparse();
}

// Joins the runs instead of reading text_, so it follows whatever the last Reparse() made.
std::string GTextField::PlainText() const {
  std::string out;
  for (auto& r : runs_) out += r.text;
  return out;
}

void GTextField::Reparse() {
  // With mark-up off an empty text gives no runs, not one empty run.
  if (markup_) runs_ = TextMarkup::Parse(text_);
  else runs_ = text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{TextRun{text_, {}, false}};
  Touched();
}

void GTextField::SetMarkup(bool v) {
  if (v == markup_) return;
  markup_ = v;
  Reparse();
}

void GTextField::SetFontSize(int v) {
  fontSize_ = v;
  Touched();
}
void GTextField::SetFont(const std::string& f) {
  font_ = f;
  Touched();
}
void GTextField::SetTextColor(Color c) {
  color_ = c;
  Touched();
}
void GTextField::SetAlign(AlignType a) {
  align_ = a;
  Touched();
}
void GTextField::SetVertAlign(VertAlignType a) {
  valign_ = a;
  Touched();
}
void GTextField::SetSingleLine(bool v) {
  singleLine_ = v;
  Touched();
}
void GTextField::SetBold(bool v) {
  bold_ = v;
  Touched();
}
void GTextField::SetShrink(bool v) {
  shrink_ = v;
  Touched();
}
void GTextField::SetStroke(int size, Color c) {
  stroke_ = size;
  strokeColor_ = c;
  Touched();
}

}  // namespace pelto::ui
