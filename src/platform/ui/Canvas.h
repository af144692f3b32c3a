#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/ui/Geom.h"

namespace pelto::ui {

// A piece of text in one colour (colour mark-up splits a text into spans).
struct TextSpan {
  std::string text;  // UTF-8
  Color color{255, 255, 255, 255};
};

// How a text is laid out. Sizes are in the units of the canvas call that
// takes it (local units for Canvas::DrawText, output pixels for a rasteriser).
struct TextStyle {
  enum class Align { Left, Center, Right };
  int pixelSize = 24;
  int wrapWidth = 0;  // 0: lines break only at '\n'
  Align align = Align::Left;
  int lineSpacing = 0;
  bool bold = false;
  int outline = 0;  // stroke width, 0 for none
  Color outlineColor{0, 0, 0, 255};
};

enum class TextVAlign { Top, Middle, Bottom };

// What a backend draws with: shapes, pictures and text in local units under
// a stack of states (transform, alpha, grey, clip) that nested objects push.
// The SDL renderer and the browser's canvas each implement it; TreeDrawer
// walks the UI tree onto it.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void Push() = 0;
  virtual void Pop() = 0;
  // Local units of what is drawn next: `t` applied before the current transform.
  virtual void Concat(const Mat2D& t) = 0;
  virtual void MultiplyAlpha(float alpha) = 0;
  virtual void SetGrey(bool grey) = 0;
  // Restricts drawing to a local rectangle (its upright bounds on the output); undone by the matching Pop.
  virtual void ClipTo(float x, float y, float w, float h) = 0;
  virtual bool ClippedAway() const = 0;
  // True when a local rectangle lies wholly outside the current clip.
  virtual bool Culled(float x, float y, float w, float h) const = 0;

  virtual void FillRect(float x, float y, float w, float h, Color color) = 0;
  // A convex polygon, filled.
  virtual void FillConvex(const std::vector<Vec2>& pts, Color color) = 0;
  // The closed outline of a convex polygon, `width` wide, inside it.
  virtual void StrokeClosed(const std::vector<Vec2>& pts, float width, Color color) = 0;
  // A picture asset stretched over the rectangle, tinted (multiplied) by `tint`.
  virtual void DrawPicture(const std::shared_ptr<platform::Asset>& picture, float x, float y, float w, float h,
                           Color tint) = 0;
  // A text laid out in the box (w, h) with the fonts of a comma-separated
  // list; returns the rectangle it took (empty when nothing was drawn). With
  // shrink, text larger than the box is drawn smaller to fit it.
  virtual Rect DrawText(const std::string& fonts, const std::vector<TextSpan>& spans, const TextStyle& style, float x,
                        float y, float w, float h, TextVAlign valign, bool shrink) = 0;
};

}  // namespace pelto::ui
