#pragma once
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/Assets.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlImage.h"
#include "platform/ui/TreeDrawer.h"

namespace pelto::platform::sdl {

// Draws a UI tree (normally GRoot) through a Painter: the toolkit's walk
// (ui::TreeDrawer) on this canvas, which hands its calls to the painter and
// finds the fonts and decoded pictures they name.
class TreeDrawer : public ui::Canvas {
 public:
  // Pictures are decoded by SdlImage unless another decoder is installed.
  TreeDrawer(Painter& painter, FontLibrary& fonts);

  // One whole frame of `root` on the painter's output.
  void DrawFrame(ui::GObject& root, const Letterbox& lb);
  // `obj` and what it holds, in the painter's current state.
  void Draw(ui::GObject& obj) { walk_.Draw(obj); }
  // Texts drawn larger than their boxes go to `out` while it is set.
  void ReportOverflows(std::vector<ui::TreeDrawer::Overflow>* out) { walk_.overflows = out; }

  // A picture not decoded yet is waited for until this time point and left
  // out of the frame after it (drawn once it has come); none: waited for
  // (a screenshot shows everything).
  void SetPictureDeadline(std::optional<std::chrono::steady_clock::time_point> d) { deadline_ = d; }

  SDL_Color background{24, 20, 32, 255};
  SDL_Color bars{0, 0, 0, 255};

  void Push() override { painter_.Push(); }
  void Pop() override { painter_.Pop(); }
  void Concat(const ui::Mat2D& t) override { painter_.Concat({t.a, t.b, t.c, t.d, t.tx, t.ty}); }
  void MultiplyAlpha(float alpha) override { painter_.MultiplyAlpha(alpha); }
  void SetGrey(bool grey) override { painter_.SetGrey(grey); }
  void ClipTo(float x, float y, float w, float h) override { painter_.ClipTo(x, y, w, h); }
  bool ClippedAway() const override { return painter_.ClippedAway(); }
  bool Culled(float x, float y, float w, float h) const override { return painter_.Culled(x, y, w, h); }
  void FillRect(float x, float y, float w, float h, ui::Color color) override {
    painter_.FillRect(x, y, w, h, ToSdl(color));
  }
  void FillConvex(const std::vector<ui::Vec2>& pts, ui::Color color) override;
  void StrokeClosed(const std::vector<ui::Vec2>& pts, float width, ui::Color color) override;
  void DrawPicture(const std::shared_ptr<platform::Asset>& picture, float x, float y, float w, float h,
                   ui::Color tint) override {
    painter_.DrawImage(PictureOf(picture), x, y, w, h, ToSdl(tint));
  }
  ui::Rect DrawText(const std::string& fonts, const std::vector<ui::TextSpan>& spans, const ui::TextStyle& style,
                    float x, float y, float w, float h, ui::TextVAlign valign, bool shrink) override;

 private:
  FontList& FontsFor(const std::string& names);  // empty: the toolkit's default font
  std::shared_ptr<SdlImage> PictureOf(const std::shared_ptr<platform::Asset>& a);
  const std::vector<SDL_FPoint>& ToPoints(const std::vector<ui::Vec2>& pts);
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::vector<SDL_FPoint> points_;  // reused for polygons
  Painter& painter_;
  FontLibrary& fonts_;
  ui::TreeDrawer walk_;
};

}  // namespace pelto::platform::sdl
