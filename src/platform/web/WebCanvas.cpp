/*
 * Draws the UI tree by turning each drawing call into one operation for the page's script.
 * DrawFrame resets the state stack, opens the frame and lets the tree walker call back into the
 * drawing methods, which read the transform, alpha, grey and clip from the top state. Work that
 * would show nothing is dropped before it reaches the page. The clip is also remembered as last
 * sent, so the page hears of it only when it changes.
 */
#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/UIConfig.h"
#include "platform/web/WebPicture.h"

// The page's drawing calls (host.js, object `Module.host`). Colours travel as
// 0xRRGGBBAA, transforms as their six numbers.
// clang-format off
EM_JS(void, pelto_js_begin_frame, (int w, int h, unsigned bars, float x, float y, float dw, float dh, unsigned bg), {
  Module.host.gfx.beginFrame(w, h, bars, x, y, dw, dh, bg);
});
EM_JS(void, pelto_js_clip, (int on, float x, float y, float w, float h), { Module.host.gfx.clip(on, x, y, w, h); });
EM_JS(void, pelto_js_fill_rect, (float a, float b, float c, float d, float e, float f, float x, float y, float w,
                                  float h, unsigned rgba), {
  Module.host.gfx.fillRect(a, b, c, d, e, f, x, y, w, h, rgba);
});
// `n` points a ring.
EM_JS(void, pelto_js_fill_path, (const float* pts, int n, int rings, unsigned rgba), {
  Module.host.gfx.fillPath(HEAPF32.subarray(pts >> 2, (pts >> 2) + 2 * n * rings), rings, rgba);
});
EM_JS(void, pelto_js_draw_picture, (int id, float a, float b, float c, float d, float e, float f, float x, float y,
                                     float w, float h, float alpha, int grey, unsigned tint), {
  Module.host.gfx.drawPicture(id, a, b, c, d, e, f, x, y, w, h, alpha, grey, tint);
});
EM_JS(void, pelto_js_text_span, (const char* text, unsigned rgba), {
  Module.host.gfx.textSpan(UTF8ToString(text), rgba);
});
// Pointers are byte addresses, so shifting by 2 gives the index of a 4-byte element. The lengths
// 7, 11 and 4 must match the arrays st, geo and out in DrawText.
EM_JS(void, pelto_js_draw_text, (const char* fonts, const int* style, unsigned outlineRgba, const float* geo,
                                  float* out), {
  Module.host.gfx.drawText(UTF8ToString(fonts), HEAP32.subarray(style >> 2, (style >> 2) + 7), outlineRgba,
                           HEAPF32.subarray(geo >> 2, (geo >> 2) + 11), HEAPF32.subarray(out >> 2, (out >> 2) + 4));
});
EM_JS(void, pelto_js_end_frame, (), { Module.host.gfx.endFrame(); });
// clang-format on

namespace pelto::platform::web {

namespace {
// The weights add up to 256, so white stays 255 and greys keep their value; pure red gives 255 *
// 77 >> 8 = 76.
std::uint8_t Luma(ui::Color c) { return static_cast<std::uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8); }

// Red 24, green 20, blue 32, alpha 255 become 0x181420FF. The casts come first because a red of
// 128 or more shifted by 24 does not fit a signed int.
unsigned Pack(ui::Color c) {
  return (static_cast<unsigned>(c.r) << 24) | (static_cast<unsigned>(c.g) << 16) | (static_cast<unsigned>(c.b) << 8) |
         c.a;
}

// Rectangles that are apart or only touch give zero size, never a negative one, which is what
// ClippedAway tests for. {0, 0, 100, 100} and {80, 50, 100, 100} give {80, 50, 20, 50}.
ui::Rect Intersect(const ui::Rect& a, const ui::Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool SameRect(const ui::Rect& a, const ui::Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

void WebCanvas::OutputSize(int& w, int& h) {
  w = EM_ASM_INT({ return Module.host.gfx.width(); });
  h = EM_ASM_INT({ return Module.host.gfx.height(); });
}

float WebCanvas::PixelRatio() {
  return static_cast<float>(EM_ASM_DOUBLE({ return Module.host.gfx.pixelRatio(); }));
}

void WebCanvas::DrawFrame(ui::GObject& root, const Letterbox& lb) {
  int w = 0, h = 0;
  OutputSize(w, h);
  output_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  // Starting from one fresh state keeps a Push left open in the last frame from leaking into this
  // one.
  states_.assign(1, State{});
  frameBase_ = {lb.scale, 0, 0, lb.scale, lb.offX, lb.offY};
  State& s = top();
  s.transform = frameBase_;
  // Nothing is drawn into the bars.
  s.clip = true;
  s.clipRect = Intersect(output_, {std::round(lb.offX), std::round(lb.offY), std::round(lb.designW * lb.scale),
                                   std::round(lb.designH * lb.scale)});
  pelto_js_begin_frame(w, h, Pack(bars), s.clipRect.x, s.clipRect.y, s.clipRect.w, s.clipRect.h, Pack(background));
  // Recorded as no clip, so the ApplyClip that follows sees a difference and sends the clip in
  // each frame, even when the rectangle has not changed.
  pageClip_ = false;
  ApplyClip();
  walk_.Draw(root);
  pelto_js_end_frame();
}

void WebCanvas::Pop() {
  // The frame's base state stays, since top() needs at least one entry.
  if (states_.size() <= 1) return;
  states_.pop_back();
  ApplyClip();
}

// Factors add up down the tree: 0.5 inside 0.5 draws at 0.25. The clamp keeps the product within 0
// to 1, which Shade needs to fit a byte.
void WebCanvas::MultiplyAlpha(float alpha) { top().alpha *= std::clamp(alpha, 0.0f, 1.0f); }

// All four corners are needed because a rotation can make any of them the outermost: a 10 by 20
// rectangle turned by 90 degrees has a 20 by 10 box.
ui::Rect WebCanvas::OutputBounds(float x, float y, float w, float h) const {
  const ui::Mat2D& t = top().transform;
  const ui::Vec2 c[4] = {t.Apply({x, y}), t.Apply({x + w, y}), t.Apply({x + w, y + h}), t.Apply({x, y + h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const ui::Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Tests the bounding box, so a rotated shape may be reported as visible when only its box meets
// the clip. A box that merely touches the edge counts as outside.
bool WebCanvas::Culled(float x, float y, float w, float h) const {
  if (ClippedAway()) return true;
  ui::Rect b = OutputBounds(x, y, w, h);
  const ui::Rect& c = top().clip ? top().clipRect : output_;
  return b.x >= c.x + c.w || b.y >= c.y + c.h || b.x + b.w <= c.x || b.y + b.h <= c.y;
}

// Rounds outwards so that no partly covered pixel is lost: x from 10.4 to 30.7 becomes 10 to 31, a
// width of 21. Intersecting with the current clip means a nested clip can only narrow it. Under a
// rotation the clip is the upright box around the turned rectangle.
void WebCanvas::ClipTo(float x, float y, float w, float h) {
  ui::Rect b = OutputBounds(x, y, w, h);
  // Whole pixels, as the SDL renderer's clip has them.
  ui::Rect r{std::floor(b.x), std::floor(b.y), 0, 0};
  r.w = std::ceil(b.x + b.w) - r.x;
  r.h = std::ceil(b.y + b.h) - r.y;
  top().clipRect = Intersect(top().clip ? top().clipRect : output_, r);
  top().clip = true;
  ApplyClip();
}

void WebCanvas::ApplyClip() {
  const State& s = top();
  // Rectangles matter only while clipping is on; two states without a clip count as equal whatever
  // their rectangles hold.
  if (s.clip == pageClip_ && (!s.clip || SameRect(s.clipRect, pageClipRect_))) return;
  pageClip_ = s.clip;
  pageClipRect_ = s.clipRect;
  pelto_js_clip(s.clip ? 1 : 0, s.clipRect.x, s.clipRect.y, s.clipRect.w, s.clipRect.h);
}

ui::Color WebCanvas::Shade(ui::Color c) const {
  if (top().grey) c.r = c.g = c.b = Luma(c);
  c.a = static_cast<std::uint8_t>(std::lround(c.a * top().alpha));
  return c;
}

void WebCanvas::FillRect(float x, float y, float w, float h, ui::Color color) {
  ui::Color c = Shade(color);
  if (c.a == 0 || ClippedAway()) return;
  const ui::Mat2D& t = top().transform;
  pelto_js_fill_rect(t.a, t.b, t.c, t.d, t.tx, t.ty, x, y, w, h, Pack(c));
}

// Appends without clearing, so that StrokeClosed can lay two rings one after the other; callers
// clear points_ first. The points leave here already transformed, which is why the path call takes
// no matrix.
void WebCanvas::ToOutput(const std::vector<ui::Vec2>& pts) {
  const ui::Mat2D& t = top().transform;
  for (const ui::Vec2& p : pts) {
    ui::Vec2 o = t.Apply(p);
    points_.push_back(o.x);
    points_.push_back(o.y);
  }
}

void WebCanvas::FillConvex(const std::vector<ui::Vec2>& pts, ui::Color color) {
  ui::Color c = Shade(color);
  if (c.a == 0 || pts.size() < 3 || ClippedAway()) return;
  points_.clear();
  ToOutput(pts);
  pelto_js_fill_path(points_.data(), static_cast<int>(pts.size()), 1, Pack(c));
}

void WebCanvas::StrokeClosed(const std::vector<ui::Vec2>& pts, float width, ui::Color color) {
  ui::Color c = Shade(color);
  const size_t n = pts.size();
  if (c.a == 0 || n < 3 || width <= 0 || ClippedAway()) return;
  // The ring between the outline and the outline moved `width` towards the
  // centroid, filled even-odd: the same band the SDL painter fills.
  float cx = 0, cy = 0;
  for (const ui::Vec2& p : pts) cx += p.x, cy += p.y;
  cx /= static_cast<float>(n);
  cy /= static_cast<float>(n);
  std::vector<ui::Vec2> inner(n);
  for (size_t i = 0; i < n; ++i) {
    float dx = cx - pts[i].x, dy = cy - pts[i].y;
    float len = std::sqrt(dx * dx + dy * dy);
    // The share of the way to the centroid: at distance 10 a width of 2 gives 0.2. A point no
    // further away than the width lands on the centroid itself, which also avoids dividing by a
    // zero length.
    float k = len > width ? width / len : 1.0f;
    inner[i] = {pts[i].x + dx * k, pts[i].y + dy * k};
  }
  points_.clear();
  ToOutput(pts);
  ToOutput(inner);
  pelto_js_fill_path(points_.data(), static_cast<int>(n), 2, Pack(c));
}

void WebCanvas::DrawPicture(const std::shared_ptr<platform::Asset>& picture, float x, float y, float w, float h,
                            ui::Color tint) {
  const int id = WebPicture::IdOf(picture);
  if (id <= 0 || ClippedAway()) return;
  const float alpha = top().alpha * static_cast<float>(tint.a) / 255.0f;
  if (alpha <= 0) return;
  const ui::Mat2D& t = top().transform;
  // The tint's alpha is already in `alpha`, so it is made opaque here to keep it from counting
  // twice.
  tint.a = 255;
  pelto_js_draw_picture(id, t.a, t.b, t.c, t.d, t.tx, t.ty, x, y, w, h, alpha, top().grey ? 1 : 0, Pack(tint));
}

ui::Rect WebCanvas::DrawText(const std::string& fonts, const std::vector<ui::TextSpan>& spans,
                             const ui::TextStyle& style, float x, float y, float w, float h, ui::TextVAlign valign,
                             bool shrink) {
  // Leaves before any span is sent: once spans have gone to the page, the draw call that uses them
  // always follows.
  if (spans.empty() || top().alpha <= 0 || ClippedAway()) return {x, y, 0, 0};
  const bool grey = top().grey;
  for (const ui::TextSpan& s : spans) {
    ui::Color c = s.color;
    if (grey) c.r = c.g = c.b = Luma(c);
    pelto_js_text_span(s.text.c_str(), Pack(c));
  }
  ui::Color outline = style.outlineColor;
  if (grey) outline.r = outline.g = outline.b = Luma(outline);
  // The last number holds two values: the vertical alignment in the low bits and shrink as 4, so
  // alignment 1 with shrink gives 5. The order must match what the page reads.
  const int st[7] = {style.pixelSize,
                     style.wrapWidth,
                     static_cast<int>(style.align),
                     style.lineSpacing,
                     style.bold ? 1 : 0,
                     style.outline,
                     static_cast<int>(valign) | (shrink ? 4 : 0)};
  const ui::Mat2D& t = top().transform;
  // The state's alpha travels here as the last number. The span and outline colours keep their own
  // alpha, so Shade is not used for text.
  const float geo[11] = {t.a, t.b, t.c, t.d, t.tx, t.ty, x, y, w, h, top().alpha};
  float out[4] = {x, y, 0, 0};
  const std::string& names = fonts.empty() ? ui::UIConfig::Inst().defaultFont : fonts;
  pelto_js_draw_text(names.c_str(), st, Pack(outline), geo, out);
  return {out[0], out[1], out[2], out[3]};
}

}  // namespace pelto::platform::web
