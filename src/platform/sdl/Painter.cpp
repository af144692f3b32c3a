/*
 * Draws rectangles, polygons, pictures and text given in design units onto an SDL renderer. A
 * stack of states holds the transform, alpha, grey flag and clip; drawing calls read the top one
 * to place and shade what they draw. BeginFrame sets the base state before any drawing, and
 * EndFrame resets the stack and lets the caches age. Pictures and text take their textures from
 * caches and meet in DrawTexture, while polygons fill shared vertex buffers and meet in DrawShape.
 * On the software renderer, scaled, turned and translucent results are also kept as textures.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace pelto::platform::sdl {

namespace {
// The weights add up to 256, so the shift by 8 keeps the range: white stays 255 and pure red gives
// 255 * 77 >> 8 = 76.
template <class C>
Uint8 Luma(C c) {
  return static_cast<Uint8>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  // Rectangles that do not meet give one of zero size, whatever SDL left in `r`.
  if (!SDL_IntersectRect(&a, &b, &r)) return {a.x, a.y, 0, 0};
  return r;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), texts_(renderer), images_(renderer), turned_(renderer), shapes_(renderer) {
  SDL_RendererInfo info;
  preScale_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // One state exists from the start and Pop keeps the last, so there is always a top to read.
  states_.emplace_back();
}

// One new texture a frame at least, so deferred work always moves on.
bool Painter::MayMake() const {
  // Without a deadline everything may be made. With one, an unchanged sum means nothing was made
  // this frame: from 40 at the start, the first new texture makes it 41, and from then on the
  // clock decides.
  if (!makeDeadline_ || texts_.Rasterised() + images_.Made() == madeAtFrameStart_) return true;
  return std::chrono::steady_clock::now() < *makeDeadline_;
}

void Painter::BeginFrame(const Letterbox& lb, SDL_Color background, SDL_Color bars) {
  madeAtFrameStart_ = texts_.Rasterised() + images_.Made();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  output_ = {0, 0, w, h};
  // A clip left from earlier drawing would cut off the bars, which are filled before this frame's
  // own clip is set.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  states_.assign(1, State{});
  State& s = top();
  frameBase_ = {lb.scale, 0, 0, lb.scale, lb.offX, lb.offY};
  s.transform = frameBase_;
  // Nothing is drawn into the bars.
  s.clip = true;
  // Rounding can push the design area a pixel past the output, hence the intersection. This clip
  // is the outermost one: ClipTo can only narrow it.
  s.clipRect = Intersect(output_, {static_cast<int>(std::lround(lb.offX)), static_cast<int>(std::lround(lb.offY)),
                                   static_cast<int>(std::lround(lb.designW * lb.scale)),
                                   static_cast<int>(std::lround(lb.designH * lb.scale))});
  // Each pixel is filled once: the bars (when the output's shape differs from
  // the design's), then the design area.
  if (!SDL_RectEquals(&s.clipRect, &output_)) {
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    const SDL_Rect& d = s.clipRect;
    // Top and bottom span the full width, the sides only the design's height, so no corner is
    // filled twice. With a 1080 x 1920 area at y = 240 in 1080 x 2400, the first two are 240 high
    // and the sides have width 0 and are skipped.
    const SDL_Rect bands[4] = {{0, 0, w, d.y},
                               {0, d.y + d.h, w, h - d.y - d.h},
                               {0, d.y, d.x, d.h},
                               {d.x + d.w, d.y, w - d.x - d.w, d.h}};
    for (const SDL_Rect& b : bands)
      if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
  }
  ApplyClip();
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(renderer_, &s.clipRect);
}

// Draws a throwaway frame that runs opaque and translucent shapes and pictures, clipped and
// unclipped, through the drawing paths, so first-use work in SDL is done before a real frame. It
// overwrites the output and resets the state stack, so it must not run between BeginFrame and
// EndFrame.
void Painter::WarmUp() {
  auto clear = std::make_shared<SdlImage>(NewArgbSurface(8, 8));
  SurfacePtr white = NewArgbSurface(8, 8);
  SDL_FillRect(white.get(), nullptr, 0xFFFFFFFFu);
  auto solid = std::make_shared<SdlImage>(std::move(white));
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  BeginFrame(Letterbox::Fit(w, h), {0, 0, 0, 255}, {0, 0, 0, 255});
  const std::vector<SDL_FPoint> tri{{0, 0}, {8, 0}, {8, 8}};
  // The last matrix is a shear: its axes (1, 0.3) and (0, 1) are not at right angles, which sends
  // pictures to the triangle path of DrawTexture.
  const Affine ways[] = {Affine::Scale(1, 1), Affine::Scale(2, 2), Affine::Rotate(30), {1, 0.3f, 0, 1, 0, 0}};
  for (bool clip : {false, true}) {
    Push();
    if (clip) ClipTo(0, 0, 64, 64);
    for (Uint8 a : {Uint8{255}, Uint8{128}}) {
      const SDL_Color c{200, 200, 200, a};
      FillRect(0, 0, 8, 8, c);
      FillConvex(tri, c);
      StrokeClosed(tri, 1, c);
      for (const auto& img : {clear, solid})
        for (const Affine& t : ways) {
          Push();
          Concat(t);
          DrawImage(img, 0, 0, 8, 8, c);
          Pop();
        }
    }
    Pop();
  }
  EndFrame();
  // SDL queues drawing commands; without a flush the work could wait until the next present.
  SDL_RenderFlush(renderer_);
}

// Call once a frame: ImageCache counts frames by these calls, both to drop unused textures and to
// notice a size asked for in two successive frames.
void Painter::EndFrame() {
  states_.assign(1, State{});
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
  images_.EndFrame();
  turned_.EndFrame();
  shapes_.EndFrame();
}

void Painter::Push() { states_.push_back(top()); }

void Painter::Pop() {
  // A surplus Pop is ignored, which keeps the frame's base state in place.
  if (states_.size() <= 1) return;
  State was = top();
  states_.pop_back();
  // Only the clip lives in SDL; transform, alpha and grey are read from the top state at each
  // draw, so nothing else needs restoring.
  if (was.clip != top().clip || !SDL_RectEquals(&was.clipRect, &top().clipRect)) ApplyClip();
}

void Painter::Concat(const Affine& t) { top().transform = top().transform * t; }

// Nested alphas multiply, 0.5 inside 0.5 giving 0.25, and the clamp keeps an inner state from
// being more opaque than its outer one.
void Painter::MultiplyAlpha(float alpha) { top().alpha *= std::clamp(alpha, 0.0f, 1.0f); }

// Grey can be added but not taken back within a state; only Pop to a state without it ends it.
void Painter::SetGrey(bool grey) { top().grey = top().grey || grey; }

// All four corners are needed, as a rotation can make any of them the outermost: a 10 x 10 square
// turned by 45 degrees has a box about 14.1 wide.
SDL_FRect Painter::OutputBounds(float x, float y, float w, float h) const {
  const Affine& t = top().transform;
  float xs[4], ys[4];
  t.Apply(x, y, xs[0], ys[0]);
  t.Apply(x + w, y, xs[1], ys[1]);
  t.Apply(x + w, y + h, xs[2], ys[2]);
  t.Apply(x, y + h, xs[3], ys[3]);
  float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
  float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Tests the bounding box, so a turned shape may be kept although only its box's empty corner is in
// view. A box that merely touches the clip's edge counts as outside.
bool Painter::Culled(float x, float y, float w, float h) const {
  if (ClippedAway()) return true;
  SDL_FRect b = OutputBounds(x, y, w, h);
  const SDL_Rect& c = top().clip ? top().clipRect : output_;
  return b.x >= static_cast<float>(c.x + c.w) || b.y >= static_cast<float>(c.y + c.h) ||
         b.x + b.w <= static_cast<float>(c.x) || b.y + b.h <= static_cast<float>(c.y);
}

void Painter::ClipTo(float x, float y, float w, float h) {
  SDL_FRect b = OutputBounds(x, y, w, h);
  // Rounds outwards so that partly covered pixels stay: 10.4 to 15.6 becomes x = 10, width 6.
  // Under a rotation the clip is the bounding box, not the turned shape.
  SDL_Rect r{static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)), 0, 0};
  r.w = static_cast<int>(std::ceil(b.x + b.w)) - r.x;
  r.h = static_cast<int>(std::ceil(b.y + b.h)) - r.y;
  // Reads the old `clip` flag, so this must come before the flag is set; otherwise an unset
  // rectangle would be taken as the current clip.
  top().clipRect = Intersect(top().clip ? top().clipRect : output_, r);
  top().clip = true;
  ApplyClip();
}

void Painter::ApplyClip() {
  const State& s = top();
  if (!s.clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // An empty clip rectangle would mean "no clipping" to SDL; ClippedAway() stops drawing instead.
  SDL_Rect r = s.clipRect;
  if (r.w <= 0 || r.h <= 0) r = {-1, -1, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Color Painter::Shade(SDL_Color c) const {
  if (top().grey) c.r = c.g = c.b = Luma(c);
  // Rounds to nearest, so 255 at alpha 0.5 gives 128, and a faint colour can reach 0, which
  // callers take as nothing to draw.
  c.a = static_cast<Uint8>(std::lround(c.a * top().alpha));
  return c;
}

void Painter::FillRect(float x, float y, float w, float h, SDL_Color color) {
  SDL_Color c = Shade(color);
  if (c.a == 0 || ClippedAway()) return;
  const Affine& t = top().transform;
  if (t.Upright()) {
    SDL_FRect r{t.a * x + t.tx, t.d * y + t.ty, t.a * w, t.d * h};
    SetShapeBlend(c);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  // Passes the unshaded `color`, because DrawTexture shades it itself; passing `c` would apply the
  // alpha twice.
  DrawTexture(nullptr, x, y, w, h, color);
}

void Painter::DrawTexture(SDL_Texture* tex, float x, float y, float w, float h, SDL_Color tint,
                          std::uint64_t sourceId) {
  SDL_Color c = Shade(tint);
  if (c.a == 0 || ClippedAway()) return;
  const Affine& t = top().transform;
  if (tex) {
    // Modulation sticks to a texture, and cached textures are shared between draws, so it is set
    // again each time.
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
  }
  if (tex && t.Upright()) {
    // Whole pixels: text textures then land 1:1 and stay sharp.
    SDL_FRect r{std::round(t.a * x + t.tx), std::round(t.d * y + t.ty), std::round(t.a * w), std::round(t.d * h)};
    SDL_RenderCopyF(renderer_, tex, nullptr, &r);
    return;
  }
  if (tex && t.RotatedOnly()) {
    // Rotation (and scale) without skew: SDL rotates the picture as a whole,
    // far cheaper on the software renderer than two textured triangles.
    float sx = std::sqrt(t.a * t.a + t.b * t.b), sy = std::sqrt(t.c * t.c + t.d * t.d);
    float cx, cy;
    t.Apply(x + w / 2, y + h / 2, cx, cy);
    // SDL turns the picture about the middle of this rectangle, so it is laid out unturned around
    // the transformed centre. With a = 0, b = 2, c = -2, d = 0, a 10 x 20 picture gets a 20 x 40
    // rectangle and 90 degrees.
    SDL_FRect r{cx - sx * w / 2, cy - sy * h / 2, sx * w, sy * h};
    double degrees = std::atan2(t.b, t.a) * 180.0 / 3.14159265358979;
    if (preScale_ && sourceId != 0) {
      auto turned =
          turned_.Get(sourceId, tex, static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)), degrees);
      if (turned.madeNow) ApplyClip();  // making it switched the render target
      if (turned.texture) {
        SDL_SetTextureColorMod(turned.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(turned.texture, c.a);
        SDL_FRect box{std::round(cx - turned.w / 2.0f), std::round(cy - turned.h / 2.0f), static_cast<float>(turned.w),
                      static_cast<float>(turned.h)};
        SDL_RenderCopyF(renderer_, turned.texture, nullptr, &box);
        return;
      }
    }
    SDL_RenderCopyExF(renderer_, tex, nullptr, &r, degrees, nullptr, SDL_FLIP_NONE);
    return;
  }
  // Skewed or mirrored: two textured triangles.
  const float lx[4] = {x, x + w, x + w, x}, ly[4] = {y, y, y + h, y + h};
  const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
  SDL_Vertex verts[4];
  for (int i = 0; i < 4; ++i) {
    t.Apply(lx[i], ly[i], verts[i].position.x, verts[i].position.y);
    verts[i].color = c;
    verts[i].tex_coord = {u[i], v[i]};
  }
  if (tex) {
    // The vertices already carry the shaded tint, so the texture's own modulation goes back to
    // neutral.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, verts, 4, kQuad, 6);
}

// Shapes without a texture blend as the renderer's draw mode says, which the
// last rectangle may have left at "none".
void Painter::SetShapeBlend(SDL_Color c) {
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Translucent shapes on the software renderer come from kept textures.
void Painter::DrawShape(SDL_Color c) {
  // The cache can report `madeNow` and still not draw, so the clip is restored on both paths.
  bool madeNow = false;
  if (preScale_ && c.a < 255 && shapes_.Draw(verts_, indices_, madeNow)) {
    if (madeNow) ApplyClip();
    return;
  }
  if (madeNow) ApplyClip();  // making it switched the render target
  SetShapeBlend(c);
  SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Painter::FillConvex(const std::vector<SDL_FPoint>& pts, SDL_Color color) {
  SDL_Color c = Shade(color);
  if (c.a == 0 || pts.size() < 3 || ClippedAway()) return;
  const Affine& t = top().transform;
  verts_.resize(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    t.Apply(pts[i].x, pts[i].y, verts_[i].position.x, verts_[i].position.y);
    verts_[i].color = c;
    verts_[i].tex_coord = {0, 0};
  }
  indices_.clear();
  // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This fills correctly only
  // when the outline is convex.
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  DrawShape(c);
}

void Painter::StrokeClosed(const std::vector<SDL_FPoint>& pts, float width, SDL_Color color) {
  SDL_Color c = Shade(color);
  const int n = static_cast<int>(pts.size());
  if (c.a == 0 || n < 3 || width <= 0 || ClippedAway()) return;
  // The inner ring: every point moved towards the centroid by `width` along its direction.
  float cx = 0, cy = 0;
  for (const SDL_FPoint& p : pts) cx += p.x, cy += p.y;
  cx /= static_cast<float>(n);
  cy /= static_cast<float>(n);
  const Affine& t = top().transform;
  verts_.resize(2 * n);
  for (int i = 0; i < n; ++i) {
    float dx = cx - pts[i].x, dy = cy - pts[i].y;
    float len = std::sqrt(dx * dx + dy * dy);
    // At distance 10 a width of 2 gives 0.2. A point no farther than `width` lands on the centroid
    // itself, which also avoids dividing by a zero length.
    float k = len > width ? width / len : 1.0f;
    t.Apply(pts[i].x, pts[i].y, verts_[2 * i].position.x, verts_[2 * i].position.y);
    t.Apply(pts[i].x + dx * k, pts[i].y + dy * k, verts_[2 * i + 1].position.x, verts_[2 * i + 1].position.y);
    verts_[2 * i].color = verts_[2 * i + 1].color = c;
    verts_[2 * i].tex_coord = verts_[2 * i + 1].tex_coord = {0, 0};
  }
  indices_.clear();
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    // Even indices are the outer ring, odd ones the inner. The modulo joins the last point to the
    // first: with three points, i = 2 gives (4,0,1) and (4,1,5).
    indices_.insert(indices_.end(), {2 * i, 2 * j, 2 * j + 1, 2 * i, 2 * j + 1, 2 * i + 1});
  }
  DrawShape(c);
}

void Painter::DrawImage(const std::shared_ptr<SdlImage>& image, float x, float y, float w, float h, SDL_Color tint) {
  if (!image || ClippedAway()) return;
  const bool grey = top().grey;
  const Affine& t = top().transform;
  SDL_Texture* tex = nullptr;
  if (preScale_ && t.Upright()) {
    // Shown at a size of its own: a copy scaled once beats scaling every frame.
    int pw = static_cast<int>(std::lround(t.a * w)), ph = static_cast<int>(std::lround(t.d * h));
    if ((pw != image->Width() || ph != image->Height()) && pw > 0 && ph > 0 && pw <= kMaxScaledSide &&
        ph <= kMaxScaledSide)
      tex = images_.GetScaled(image, grey, pw, ph, MayMake());
  }
  // Also the fallback while a scaled copy is refused or still being made: the picture's own
  // texture is then scaled as it is drawn.
  if (!tex) tex = images_.Get(image, grey, MayMake());
  // With the frame's time used up the picture is simply left out, and a later frame tries again.
  if (!tex) return;
  // Opaque pictures drawn upright and fully opaque are copied, not blended
  // (turned, their corners are transparent).
  bool copy = image->Opaque() && Shade(tint).a == 255 && t.Upright();
  // Set on every draw, since the same texture may be copied in one place and blended in another.
  SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  DrawTexture(tex, x, y, w, h, tint, image->SourceId(grey));
}

SDL_FRect Painter::DrawText(FontList& fonts, const std::vector<TextSpan>& spans, TextStyle style, float x, float y,
                            float w, float h, VAlign valign, bool shrink) {
  if (spans.empty() || top().alpha <= 0 || ClippedAway()) return {x, y, 0, 0};
  const float s = top().transform.UniformScale();
  if (s <= 0) return {x, y, 0, 0};
  auto px = [s](float v) { return static_cast<int>(std::lround(v * s)); };
  // Text is rasterised at output size to stay sharp. At scale 0.5 a size of 40 becomes 20; the
  // minimum of 1 keeps small sizes and thin outlines from vanishing, while 0 still means no
  // wrapping or no outline.
  style.pixelSize = std::max(1, px(static_cast<float>(style.pixelSize)));
  style.wrapWidth = style.wrapWidth > 0 ? std::max(1, px(static_cast<float>(style.wrapWidth))) : 0;
  style.lineSpacing = px(static_cast<float>(style.lineSpacing));
  style.outline = style.outline > 0 ? std::max(1, px(static_cast<float>(style.outline))) : 0;
  TextCache::Entry e;
  if (top().grey) {
    std::vector<TextSpan> grey = spans;
    // Grey goes into the text's own colours, because the texture is later drawn with a white tint
    // that greying cannot change.
    for (TextSpan& g : grey) g.color.r = g.color.g = g.color.b = Luma(g.color);
    style.outlineColor.r = style.outlineColor.g = style.outlineColor.b = Luma(style.outlineColor);
    e = texts_.Get(fonts, grey, style, MayMake());
  } else {
    e = texts_.Get(fonts, spans, style, MayMake());
  }
  if (!e.texture) return {x, y, 0, 0};
  // Back to design units: 200 pixels at entry scale 1 and transform scale 0.5 are 400 units wide.
  float tw = static_cast<float>(e.w) * e.scale / s, th = static_cast<float>(e.h) * e.scale / s;
  if (shrink && w > 0 && h > 0 && (tw > w || th > h)) {
    // One factor for both sides keeps the proportions: 400 x 50 in a 300 x 100 box gives min(0.75,
    // 2), so 300 x 37.5.
    const float fit = std::min(w / tw, h / th);
    tw *= fit;
    th *= fit;
  }
  float ox = style.align == TextStyle::Align::Left     ? x
             : style.align == TextStyle::Align::Center ? x + (w - tw) / 2
                                                       : x + w - tw;
  float oy = valign == VAlign::Top ? y : valign == VAlign::Middle ? y + (h - th) / 2 : y + h - th;
  // An entry at another scale gets id 0, which keeps it out of the turned-picture cache.
  DrawTexture(e.texture, ox, oy, tw, th, {255, 255, 255, 255}, e.scale == 1 ? e.id : 0);
  return {ox, oy, tw, th};
}

}  // namespace pelto::platform::sdl
