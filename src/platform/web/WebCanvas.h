#pragma once
#include <vector>

#include "platform/sdl/Letterbox.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TreeDrawer.h"

namespace pelto::platform::web {

using sdl::Letterbox;  // plain arithmetic, no SDL in it

// The browser's 2D canvas as the toolkit's Canvas. The state stack (transform,
// alpha, grey, clip) is kept here; each call hands the page's host script
// (host.js) one finished operation in output pixels: a transform, a colour
// with its alpha, a picture id. Text is laid out and drawn by the browser with
// the game's fonts loaded as web fonts.
class WebCanvas : public ui::Canvas {
 public:
  WebCanvas() : walk_(*this) { states_.emplace_back(); }

  // One whole frame of `root`, fitted into the canvas by `lb`.
  void DrawFrame(ui::GObject& root, const Letterbox& lb);
  // The canvas's size in pixels, and pixels per CSS pixel.
  static void OutputSize(int& w, int& h);
  static float PixelRatio();

  ui::Color background{24, 20, 32, 255};
  ui::Color bars{0, 0, 0, 255};

  void Push() override { states_.push_back(top()); }
  void Pop() override;
  void Concat(const ui::Mat2D& t) override { top().transform = top().transform * t; }
  void MultiplyAlpha(float alpha) override;
  void SetGrey(bool grey) override { top().grey = top().grey || grey; }
  void ClipTo(float x, float y, float w, float h) override;
  bool ClippedAway() const override { return top().clip && (top().clipRect.w <= 0 || top().clipRect.h <= 0); }
  bool Culled(float x, float y, float w, float h) const override;
  void FillRect(float x, float y, float w, float h, ui::Color color) override;
  void FillConvex(const std::vector<ui::Vec2>& pts, ui::Color color) override;
  void StrokeClosed(const std::vector<ui::Vec2>& pts, float width, ui::Color color) override;
  void DrawPicture(const std::shared_ptr<platform::Asset>& picture, float x, float y, float w, float h,
                   ui::Color tint) override;
  ui::Rect DrawText(const std::string& fonts, const std::vector<ui::TextSpan>& spans, const ui::TextStyle& style,
                    float x, float y, float w, float h, ui::TextVAlign valign, bool shrink) override;

 private:
  struct State {
    ui::Mat2D transform;
    float alpha = 1;
    bool grey = false;
    bool clip = false;
    ui::Rect clipRect;  // output pixels
  };
  const State& top() const { return states_.back(); }
  State& top() { return states_.back(); }
  ui::Color Shade(ui::Color c) const;  // the current alpha and grey applied
  ui::Rect OutputBounds(float x, float y, float w, float h) const;
  void ApplyClip();  // tells the page when the clip differs from what it has
  // Local points in output pixels, into points_.
  void ToOutput(const std::vector<ui::Vec2>& pts);

  std::vector<State> states_;
  ui::Rect output_;
  ui::Mat2D frameBase_;  // design units -> output pixels
  bool pageClip_ = false;
  ui::Rect pageClipRect_;
  std::vector<float> points_;
  ui::TreeDrawer walk_;
};

}  // namespace pelto::platform::web
