/*
 * Walks a UI tree depth first and turns each shown object into canvas calls. Draw opens a canvas
 * state for the object, lets DrawOwn paint its own content by its class, then DrawChildren goes
 * back into Draw for what a component holds, so children land on top of their parent. Each Push is
 * paired with a Pop, which keeps one object's transform, alpha and clip away from its siblings.
 * Text drawing also gathers overflow reports and places the caret of the focused input.
 */
#include "platform/ui/TreeDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/FrameClock.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/UIConfig.h"

namespace pelto::ui {

namespace {
// Corner arcs of a rounded rectangle (or a whole ellipse when the radius is
// half the size), as a convex polygon.
std::vector<Vec2> RoundedOutline(float w, float h, float rx, float ry) {
  // Each quarter gives 9 points, both ends included, so the outline has 36. The straight edges
  // come from joining the end of one arc to the start of the next.
  constexpr int kSteps = 8;  // per quarter
  constexpr float kPi = 3.14159265f;
  const float cx[4] = {w - rx, rx, rx, w - rx}, cy[4] = {h - ry, h - ry, ry, ry};
  std::vector<Vec2> pts;
  pts.reserve(4 * (kSteps + 1));
  for (int q = 0; q < 4; ++q) {
    for (int i = 0; i <= kSteps; ++i) {
      // Quarter 0 turns about the lower right centre: for a 100 x 60 box with radius 10 it runs
      // from (100, 50) to (90, 60), and quarter 1 starts at (10, 60). For an ellipse the four
      // centres coincide, so neighbouring arcs share an end point.
      float ang = (static_cast<float>(q) + static_cast<float>(i) / kSteps) * kPi / 2;
      pts.push_back({cx[q] + rx * std::cos(ang), cy[q] + ry * std::sin(ang)});
    }
  }
  return pts;
}

TextStyle::Align ToAlign(AlignType a) {
  return a == AlignType::Center  ? TextStyle::Align::Center
         : a == AlignType::Right ? TextStyle::Align::Right
                                 : TextStyle::Align::Left;
}
TextVAlign ToVAlign(VertAlignType v) {
  return v == VertAlignType::Middle   ? TextVAlign::Middle
         : v == VertAlignType::Bottom ? TextVAlign::Bottom
                                      : TextVAlign::Top;
}
}  // namespace

void TreeDrawer::Draw(GObject& obj) {
  // A hidden or fully transparent object returns before the walk reaches its children, so its
  // whole subtree is skipped.
  if (!obj.IsShown() || obj.Alpha() <= 0 || obj.IsDisposed()) return;
  canvas_.Push();
  canvas_.Concat(obj.LocalTransform());
  canvas_.MultiplyAlpha(obj.Alpha());
  canvas_.SetGrey(obj.Grayed());
  DrawOwn(obj);
  if (auto* comp = dynamic_cast<GComponent*>(&obj)) DrawChildren(*comp);
  canvas_.Pop();
}

void TreeDrawer::DrawChildren(GComponent& comp) {
  if (comp.NumChildren() == 0) return;
  canvas_.Push();
  // The clip is set before the scroll offset, so the window stays fixed on the component while the
  // content moves under it: with a scroll of 30, a child at y = 50 appears at 20.
  if (comp.ClipChildren()) canvas_.ClipTo(0, 0, comp.Width(), comp.Height());
  Vec2 scroll = comp.ScrollPos();
  if (scroll.x != 0 || scroll.y != 0) canvas_.Concat(Mat2D::Translate(-scroll.x, -scroll.y));
  if (!canvas_.ClippedAway())
    for (GObject* child : comp.ChildrenInDrawOrder()) Draw(*child);
  canvas_.Pop();
}

void TreeDrawer::DrawOwn(GObject& obj) {
  // Leaves wholly outside the clip (list items scrolled away) cost nothing.
  if (!dynamic_cast<GComponent*>(&obj) && canvas_.Culled(0, 0, obj.Width(), obj.Height())) return;
  // A text input comes through here as well, and DrawText tells it apart. An object that matches
  // none of these classes, such as a plain container, draws nothing of its own.
  if (auto* t = dynamic_cast<GTextField*>(&obj)) return DrawText(*t);
  if (auto* g = dynamic_cast<GGraph*>(&obj)) return DrawGraph(*g);
  if (auto* i = dynamic_cast<GImage*>(&obj))
    return canvas_.DrawPicture(i->Texture(), 0, 0, i->Width(), i->Height(), i->Tint());
  if (auto* l = dynamic_cast<GLoader*>(&obj)) {
    // A component shown by a loader is its child, drawn with the other children.
    Rect r = l->ContentRect();
    return canvas_.DrawPicture(l->Texture(), r.x, r.y, r.w, r.h, l->Tint());
  }
  if (auto* p = dynamic_cast<GProgressBar*>(&obj)) return DrawProgress(*p);
}

void TreeDrawer::DrawGraph(GGraph& g) {
  const float w = g.Width(), h = g.Height();
  // Caps the line at half the box so that opposite borders cannot cross: a line of 5 on a 10 x 4
  // box becomes 2.
  const float line = std::min({g.LineSize(), w / 2, h / 2});
  switch (g.Shape()) {
    case GraphShape::Empty: return;
    case GraphShape::Rect:
      // The fill stays inside the border, and the side strips stop short of the top and bottom
      // ones, so no pixel is painted twice and a translucent line keeps an even colour at the
      // corners. A 100 x 40 box with a line of 2 has sides 36 high.
      canvas_.FillRect(line, line, w - 2 * line, h - 2 * line, g.FillColor());
      if (line > 0) {
        Color c = g.LineColor();
        canvas_.FillRect(0, 0, w, line, c);
        canvas_.FillRect(0, h - line, w, line, c);
        canvas_.FillRect(0, line, line, h - 2 * line, c);
        canvas_.FillRect(w - line, line, line, h - 2 * line, c);
      }
      return;
    case GraphShape::RoundRect:
    case GraphShape::Ellipse: {
      bool ellipse = g.Shape() == GraphShape::Ellipse;
      // Limits the radius to half the shorter side, beyond which the corner arcs would overlap; an
      // ellipse ignores it and uses half of each side.
      float r = std::min(g.CornerRadius(), std::min(w, h) / 2);
      auto pts = ellipse ? RoundedOutline(w, h, w / 2, h / 2) : RoundedOutline(w, h, r, r);
      canvas_.FillConvex(pts, g.FillColor());
      if (line > 0) canvas_.StrokeClosed(pts, line, g.LineColor());
      return;
    }
  }
}

void TreeDrawer::DrawProgress(GProgressBar& bar) {
  const float w = bar.Width(), h = bar.Height();
  canvas_.FillRect(0, 0, w, h, bar.BackColor());
  canvas_.FillRect(0, 0, w * bar.Ratio(), h, bar.BarColor());
  if (auto* slider = dynamic_cast<GSlider*>(&bar)) {
    // The grip is centred on the end of the bar and stands out above and below it. For a 200 x 20
    // slider at ratio 0.25 it is 12 wide from x = 44, and 26 high from y = -3.
    float gw = std::max(h * 0.6f, 8.0f);
    canvas_.FillRect(w * bar.Ratio() - gw / 2, -h * 0.15f, gw, h * 1.3f, slider->GripColor());
  }
  std::string title = bar.TitleText();
  if (title.empty()) return;
  TextStyle style;
  // A bar 40 high gets a title of 28 pixels with an outline of 2; the lower limits keep small bars
  // at 8 and 1.
  style.pixelSize = std::max(8, static_cast<int>(h * 0.7f));
  style.align = TextStyle::Align::Center;
  style.outline = std::max(1, style.pixelSize / 12);
  canvas_.DrawText("", {{title, {255, 255, 255, 255}}}, style, 0, 0, w, h, TextVAlign::Middle, false);
}

namespace {
// Rounding may put a text a unit past its box; a line's leading above and
// below its glyphs may stand out of a tight box unseen.
constexpr float kOverflowSlack = 2;
constexpr float kLeading = 0.4f;
}  // namespace

void TreeDrawer::DrawText(GTextField& text) {
  std::vector<TextSpan> spans;
  Color own = text.TextColor();
  auto* input = dynamic_cast<GTextInput*>(&text);
  // An empty input shows its prompt instead. Without a prompt there are no spans, `drawn` stays
  // zero and the caret can still appear.
  if (input && input->Text().empty()) {
    own.a = static_cast<std::uint8_t>(own.a / 2);  // the prompt is a faded hint
    if (!input->PromptText().empty()) spans.push_back({TextMarkup::Strip(input->PromptText()), own});
  } else {
    spans.reserve(text.Runs().size());
    for (const TextRun& r : text.Runs()) spans.push_back({r.text, r.hasColor ? r.color : own});
  }
  TextStyle style;
  // The player's text size; scaled text shrinks back into its box.
  const int scale = UIConfig::Inst().textScale;
  style.pixelSize = text.FontSize() * scale / 100;
  // Zero stands for no wrapping; otherwise a fractional width is rounded up, 99.2 to 100, so the
  // wrap is not narrower than the box.
  style.wrapWidth = text.SingleLine() ? 0 : static_cast<int>(std::ceil(text.Width()));
  style.align = ToAlign(text.Align());
  style.bold = text.Bold();
  style.outline = text.StrokeSize();
  style.outlineColor = text.StrokeColor();
  Rect drawn{0, 0, 0, 0};
  if (!spans.empty())
    drawn = canvas_.DrawText(text.Font(), spans, style, 0, 0, text.Width(), text.Height(), ToVAlign(text.VertAlign()),
                             text.Shrink() || scale > 100);
  // With 20 pixel text in a box 30 high, a report needs more than 38 units of drawn height, or a
  // width more than 2 over the box.
  if (overflows && (drawn.w > text.Width() + kOverflowSlack ||
                    drawn.h > text.Height() + kLeading * static_cast<float>(style.pixelSize)))
    overflows->push_back({&text, drawn.w, drawn.h});
  // Comes after the text because the caret's place is taken from the rectangle just drawn.
  if (input && GRoot::Inst().Focus() == input) DrawCaret(*input, drawn);
}

// Shows the caret in the first half of each second of frame time: drawn at 3.2 s, not at 3.7 s.
// With text it stands at the right edge and bottom line of `drawn`; with none there is no such
// rectangle, so the alignment decides.
void TreeDrawer::DrawCaret(GTextInput& input, const Rect& drawn) {
  // Blinks twice a second on game time; sits after the typed text.
  if (std::fmod(platform::FrameClock::Inst().Time(), 1.0) >= 0.5) return;
  const float lineH = static_cast<float>(input.FontSize()) * 1.2f;
  float x = input.Text().empty() ? 0 : drawn.x + drawn.w;
  if (input.Text().empty() && input.Align() != AlignType::Left)
    x = input.Align() == AlignType::Center ? input.Width() / 2 : input.Width();
  float y = input.Text().empty() ? 0 : drawn.y + drawn.h - lineH;
  if (input.Text().empty() && input.VertAlign() != VertAlignType::Top)
    y = (input.VertAlign() == VertAlignType::Middle ? (input.Height() - lineH) / 2 : input.Height() - lineH);
  // A font size of 40 gives a line of 48 and a caret 3 wide; at size 20 the minimum of 2 applies.
  canvas_.FillRect(x, y, std::max(2.0f, lineH / 16), lineH, input.TextColor());
}

}  // namespace pelto::ui
