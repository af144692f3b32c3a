#pragma once
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/Affine.h"
#include "platform/sdl/FontList.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/RotatedCache.h"
#include "platform/sdl/ShapeCache.h"
#include "platform/sdl/TextCache.h"

namespace pelto::platform::sdl {

// Draws rectangles, pictures and text on one renderer in design units, under
// a stack of states (transform, alpha, grey, clip) that nested objects push.
// Text is rasterised at the pixel size it shows at and cached per string;
// upright objects are copied straight, rotated ones drawn as two triangles.
class Painter {
 public:
  static constexpr int kMaxScaledSide = 2048;  // larger pictures are scaled as drawn

  // Pictures are kept pre-scaled only on the software renderer, where
  // scaling while drawing is what costs.
  explicit Painter(SDL_Renderer* renderer);

  // Starts a frame: clears the output, paints the letterbox bars, and maps
  // design units onto the output through `lb`.
  void BeginFrame(const Letterbox& lb, SDL_Color background, SDL_Color bars);
  void EndFrame();
  // Draws every way this painter draws once, off the visible frame: a GL
  // driver that builds its shaders on first use (a software GL does) then
  // builds them at start-up rather than in the first frame of each effect.
  void WarmUp();

  void Push();
  void Pop();
  // Local units of the objects drawn next: `t` applied before the current transform.
  void Concat(const Affine& t);
  // Local units given as a transform to design units (an object's global transform).
  void SetDesignTransform(const Affine& toDesign) { top().transform = frameBase_ * toDesign; }
  void MultiplyAlpha(float alpha);
  void SetGrey(bool grey);
  // Restricts drawing to a local rectangle (its upright bounds on the output);
  // undone by the matching Pop.
  void ClipTo(float x, float y, float w, float h);

  bool ClippedAway() const { return top().clip && (top().clipRect.w <= 0 || top().clipRect.h <= 0); }

  // True when a local rectangle lies wholly outside the current clip.
  bool Culled(float x, float y, float w, float h) const;

  void FillRect(float x, float y, float w, float h, SDL_Color color);
  // A convex polygon given in local units, filled as a fan.
  void FillConvex(const std::vector<SDL_FPoint>& pts, SDL_Color color);
  // The closed outline of a polygon, `width` local units wide, inside it.
  void StrokeClosed(const std::vector<SDL_FPoint>& pts, float width, SDL_Color color);
  // The picture stretched over the local rectangle, tinted by `tint`.
  void DrawImage(const std::shared_ptr<SdlImage>& image, float x, float y, float w, float h,
                 SDL_Color tint = {255, 255, 255, 255});
  // A text laid out in the local box (w, h): `style.pixelSize` and
  // `style.wrapWidth` are in local units here and scaled to pixels. Returns
  // the local rectangle the text took (empty when nothing was drawn). With
  // shrink, text larger than the box is drawn smaller to fit it.
  enum class VAlign { Top, Middle, Bottom };
  SDL_FRect DrawText(FontList& fonts, const std::vector<TextSpan>& spans, TextStyle style, float x, float y, float w,
                     float h, VAlign valign = VAlign::Top, bool shrink = false);

  // Past this time point a frame makes no more new text or picture textures
  // (after its first), drawing those on later frames; none: no limit.
  void SetMakeDeadline(std::optional<std::chrono::steady_clock::time_point> d) { makeDeadline_ = d; }
  const std::optional<std::chrono::steady_clock::time_point>& MakeDeadline() const { return makeDeadline_; }

  // Software rendering: pictures are kept scaled to the sizes they are shown at.
  bool PreScales() const { return preScale_; }
  TextCache& Texts() { return texts_; }
  ImageCache& Images() { return images_; }
  RotatedCache& Turned() { return turned_; }
  ShapeCache& Shapes() { return shapes_; }
  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  struct State {
    Affine transform;
    float alpha = 1;
    bool grey = false;
    bool clip = false;
    SDL_Rect clipRect{0, 0, 0, 0};
  };
  const State& top() const { return states_.back(); }
  State& top() { return states_.back(); }
  SDL_Color Shade(SDL_Color c) const;  // alpha and grey of the current state applied
  // `sourceId` names the pixels for the turned-copy cache (0: not cacheable).
  void DrawTexture(SDL_Texture* tex, float x, float y, float w, float h, SDL_Color tint, std::uint64_t sourceId = 0);
  void ApplyClip();
  void SetShapeBlend(SDL_Color c);
  void DrawShape(SDL_Color c);  // the triangles in verts_ and indices_
  SDL_FRect OutputBounds(float x, float y, float w, float h) const;
  std::vector<SDL_Vertex> verts_;  // reused for polygons
  std::vector<int> indices_;

  SDL_Renderer* renderer_;
  TextCache texts_;
  ImageCache images_;
  RotatedCache turned_;
  ShapeCache shapes_;
  std::vector<State> states_;
  SDL_Rect output_{0, 0, 0, 0};
  Affine frameBase_;  // design units -> output pixels
  bool preScale_ = false;
  bool MayMake() const;
  std::optional<std::chrono::steady_clock::time_point> makeDeadline_;
  int madeAtFrameStart_ = 0;
};

}  // namespace pelto::platform::sdl
