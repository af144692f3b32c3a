#pragma once
#include "platform/ui/GObject.h"

namespace pelto::ui {

enum class GraphShape { Empty, Rect, RoundRect, Ellipse };

// A drawn shape over the object's rect: fill, outline and corner radius. An
// empty graph draws nothing but still takes touches (masks, hit areas).
class GGraph : public GObject {
 public:
  GGraph();

  GraphShape Shape() const { return shape_; }
  void SetShape(GraphShape s);
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  Color LineColor() const { return line_; }
  float LineSize() const { return lineSize_; }
  void SetLine(float size, Color c);
  float CornerRadius() const { return radius_; }
  void SetCornerRadius(float r);
  void DrawRect(float w, float h, float lineSize, Color line, Color fill);

  GObject* HitTest(Vec2 global) override;

 private:
  GraphShape shape_ = GraphShape::Empty;
  Color fill_;
  Color line_{0, 0, 0, 255};
  float lineSize_ = 0;
  float radius_ = 0;
};

}  // namespace pelto::ui
