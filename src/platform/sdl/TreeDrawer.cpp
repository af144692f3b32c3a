#include "platform/sdl/TreeDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/FrameClock.h"
#include "platform/sdl/SdlImage.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/UIConfig.h"

namespace pelto::platform::sdl {

namespace {
SDL_Color ToSdl(ui::Color c) { return {c.r, c.g, c.b, c.a}; }
Affine ToAffine(const ui::Mat2D& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// Corner arcs of a rounded rectangle (or a whole ellipse when the radius is
// half the size), as a convex polygon.
std::vector<SDL_FPoint> RoundedOutline(float w, float h, float rx, float ry) {
  constexpr int kSteps = 8;  // per quarter
  constexpr float kPi = 3.14159265f;
  const float cx[4] = {w - rx, rx, rx, w - rx}, cy[4] = {h - ry, h - ry, ry, ry};
  std::vector<SDL_FPoint> pts;
  pts.reserve(4 * (kSteps + 1));
  for (int q = 0; q < 4; ++q) {
    for (int i = 0; i <= kSteps; ++i) {
      float ang = (static_cast<float>(q) + static_cast<float>(i) / kSteps) * kPi / 2;
      pts.push_back({cx[q] + rx * std::cos(ang), cy[q] + ry * std::sin(ang)});
    }
  }
  return pts;
}

TextStyle::Align ToAlign(ui::AlignType a) {
  return a == ui::AlignType::Center  ? TextStyle::Align::Center
         : a == ui::AlignType::Right ? TextStyle::Align::Right
                                     : TextStyle::Align::Left;
}
Painter::VAlign ToVAlign(ui::VertAlignType v) {
  return v == ui::VertAlignType::Middle   ? Painter::VAlign::Middle
         : v == ui::VertAlignType::Bottom ? Painter::VAlign::Bottom
                                          : Painter::VAlign::Top;
}
}  // namespace

std::shared_ptr<SdlImage> TreeDrawer::PictureOf(const std::shared_ptr<platform::Asset>& a) {
  if (!a || a->kind != platform::Asset::Kind::Texture) return nullptr;
  if (!a->handle && !a->filePath.empty() && !undecodable_.contains(a->filePath)) {
    // Loaded without a decoder (headless): decoded on first draw, kept in the asset.
    a->handle = SdlImage::Decode(a->filePath);
    if (!a->handle) undecodable_.insert(a->filePath);
  }
  return std::static_pointer_cast<SdlImage>(a->handle);
}

FontList& TreeDrawer::FontsFor(const std::string& names) {
  return fonts_.Get(names.empty() ? ui::UIConfig::Inst().defaultFont : names);
}

void TreeDrawer::DrawFrame(ui::GObject& root, const Letterbox& lb) {
  painter_.BeginFrame(lb, background, bars);
  Draw(root);
  painter_.EndFrame();
}

void TreeDrawer::Draw(ui::GObject& obj) {
  if (!obj.IsShown() || obj.Alpha() <= 0 || obj.IsDisposed()) return;
  painter_.Push();
  painter_.Concat(ToAffine(obj.LocalTransform()));
  painter_.MultiplyAlpha(obj.Alpha());
  painter_.SetGrey(obj.Grayed());
  DrawOwn(obj);
  if (auto* comp = dynamic_cast<ui::GComponent*>(&obj)) DrawChildren(*comp);
  painter_.Pop();
}

void TreeDrawer::DrawChildren(ui::GComponent& comp) {
  if (comp.NumChildren() == 0) return;
  painter_.Push();
  if (comp.ClipChildren()) painter_.ClipTo(0, 0, comp.Width(), comp.Height());
  ui::Vec2 scroll = comp.ScrollPos();
  if (scroll.x != 0 || scroll.y != 0) painter_.Concat(Affine::Translate(-scroll.x, -scroll.y));
  if (!painter_.ClippedAway())
    for (ui::GObject* child : comp.ChildrenInDrawOrder()) Draw(*child);
  painter_.Pop();
}

void TreeDrawer::DrawOwn(ui::GObject& obj) {
  // Leaves wholly outside the clip (list items scrolled away) cost nothing.
  if (!dynamic_cast<ui::GComponent*>(&obj) && painter_.Culled(0, 0, obj.Width(), obj.Height())) return;
  if (auto* t = dynamic_cast<ui::GTextField*>(&obj)) return DrawText(*t);
  if (auto* g = dynamic_cast<ui::GGraph*>(&obj)) return DrawGraph(*g);
  if (auto* i = dynamic_cast<ui::GImage*>(&obj)) return DrawImage(*i);
  if (auto* l = dynamic_cast<ui::GLoader*>(&obj)) return DrawLoader(*l);
  if (auto* p = dynamic_cast<ui::GProgressBar*>(&obj)) return DrawProgress(*p);
}

void TreeDrawer::DrawGraph(ui::GGraph& g) {
  const float w = g.Width(), h = g.Height();
  const float line = std::min({g.LineSize(), w / 2, h / 2});
  switch (g.Shape()) {
    case ui::GraphShape::Empty: return;
    case ui::GraphShape::Rect:
      painter_.FillRect(line, line, w - 2 * line, h - 2 * line, ToSdl(g.FillColor()));
      if (line > 0) {
        SDL_Color c = ToSdl(g.LineColor());
        painter_.FillRect(0, 0, w, line, c);
        painter_.FillRect(0, h - line, w, line, c);
        painter_.FillRect(0, line, line, h - 2 * line, c);
        painter_.FillRect(w - line, line, line, h - 2 * line, c);
      }
      return;
    case ui::GraphShape::RoundRect:
    case ui::GraphShape::Ellipse: {
      bool ellipse = g.Shape() == ui::GraphShape::Ellipse;
      float r = std::min(g.CornerRadius(), std::min(w, h) / 2);
      auto pts = ellipse ? RoundedOutline(w, h, w / 2, h / 2) : RoundedOutline(w, h, r, r);
      painter_.FillConvex(pts, ToSdl(g.FillColor()));
      if (line > 0) painter_.StrokeClosed(pts, line, ToSdl(g.LineColor()));
      return;
    }
  }
}

void TreeDrawer::DrawImage(ui::GImage& img) {
  painter_.DrawImage(PictureOf(img.Texture()), 0, 0, img.Width(), img.Height(), ToSdl(img.Tint()));
}

void TreeDrawer::DrawLoader(ui::GLoader& loader) {
  // A component shown by a loader is its child, drawn with the other children.
  ui::Rect r = loader.ContentRect();
  painter_.DrawImage(PictureOf(loader.Texture()), r.x, r.y, r.w, r.h, ToSdl(loader.Tint()));
}

void TreeDrawer::DrawProgress(ui::GProgressBar& bar) {
  const float w = bar.Width(), h = bar.Height();
  painter_.FillRect(0, 0, w, h, ToSdl(bar.BackColor()));
  painter_.FillRect(0, 0, w * bar.Ratio(), h, ToSdl(bar.BarColor()));
  if (auto* slider = dynamic_cast<ui::GSlider*>(&bar)) {
    float gw = std::max(h * 0.6f, 8.0f);
    painter_.FillRect(w * bar.Ratio() - gw / 2, -h * 0.15f, gw, h * 1.3f, ToSdl(slider->GripColor()));
  }
  std::string title = bar.TitleText();
  if (title.empty()) return;
  TextStyle style;
  style.pixelSize = std::max(8, static_cast<int>(h * 0.7f));
  style.align = TextStyle::Align::Center;
  style.outline = std::max(1, style.pixelSize / 12);
  painter_.DrawText(FontsFor(""), {{title, {255, 255, 255, 255}}}, style, 0, 0, w, h, Painter::VAlign::Middle);
}

void TreeDrawer::DrawText(ui::GTextField& text) {
  std::vector<TextSpan> spans;
  SDL_Color own = ToSdl(text.TextColor());
  auto* input = dynamic_cast<ui::GTextInput*>(&text);
  if (input && input->Text().empty()) {
    own.a = static_cast<Uint8>(own.a / 2);  // the prompt is a faded hint
    if (!input->PromptText().empty()) spans.push_back({ui::TextMarkup::Strip(input->PromptText()), own});
  } else {
    spans.reserve(text.Runs().size());
    for (const ui::TextRun& r : text.Runs()) spans.push_back({r.text, r.hasColor ? ToSdl(r.color) : own});
  }
  TextStyle style;
  // The player's text size; scaled text shrinks back into its box.
  const int scale = ui::UIConfig::Inst().textScale;
  style.pixelSize = text.FontSize() * scale / 100;
  style.wrapWidth = text.SingleLine() ? 0 : static_cast<int>(std::ceil(text.Width()));
  style.align = ToAlign(text.Align());
  style.bold = text.Bold();
  style.outline = text.StrokeSize();
  style.outlineColor = ToSdl(text.StrokeColor());
  SDL_FRect drawn{0, 0, 0, 0};
  if (!spans.empty())
    drawn = painter_.DrawText(FontsFor(text.Font()), spans, style, 0, 0, text.Width(), text.Height(),
                              ToVAlign(text.VertAlign()), text.Shrink() || scale > 100);
  if (input && ui::GRoot::Inst().Focus() == input) DrawCaret(*input, drawn);
}

void TreeDrawer::DrawCaret(ui::GTextInput& input, const SDL_FRect& drawn) {
  // Blinks twice a second on game time; sits after the typed text.
  if (std::fmod(platform::FrameClock::Inst().Time(), 1.0) >= 0.5) return;
  const float lineH = static_cast<float>(input.FontSize()) * 1.2f;
  float x = input.Text().empty() ? 0 : drawn.x + drawn.w;
  if (input.Text().empty() && input.Align() != ui::AlignType::Left)
    x = input.Align() == ui::AlignType::Center ? input.Width() / 2 : input.Width();
  float y = input.Text().empty() ? 0 : drawn.y + drawn.h - lineH;
  if (input.Text().empty() && input.VertAlign() != ui::VertAlignType::Top)
    y = (input.VertAlign() == ui::VertAlignType::Middle ? (input.Height() - lineH) / 2 : input.Height() - lineH);
  painter_.FillRect(x, y, std::max(2.0f, lineH / 16), lineH, ToSdl(input.TextColor()));
}

}  // namespace pelto::platform::sdl
