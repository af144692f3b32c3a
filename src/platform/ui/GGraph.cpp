/*
 * Stores the look of a simple shape and narrows the hit area of an ellipse to its outline.
 */
#include "platform/ui/GGraph.h"

namespace pelto::ui {

GGraph::GGraph() = default;

void GGraph::SetShape(GraphShape s) {
  shape_ = s;
  Touched();
}
void GGraph::SetFillColor(Color c) {
  fill_ = c;
  Touched();
}
void GGraph::SetLine(float size, Color c) {
  lineSize_ = size;
  line_ = c;
  Touched();
}
void GGraph::SetCornerRadius(float r) {
  radius_ = r;
  Touched();
}

void GGraph::DrawRect(float w, float h, float lineSize, Color line, Color fill) {
  SetSize(w, h);
  shape_ = GraphShape::Rect;
  lineSize_ = lineSize;
  line_ = line;
  fill_ = fill;
  Touched();
}

GObject* GGraph::HitTest(Vec2 global) {
  GObject* hit = GObject::HitTest(global);
  if (!hit || shape_ != GraphShape::Ellipse) return hit;
  Vec2 p = GlobalToLocal(global);
  float rx = Width() / 2, ry = Height() / 2;
  // Scales the offset from the centre by the radii, so the edge lies at distance 1. For 100 by 50,
  // the point (10, 5) gives -0.8 and -0.8, a sum of 1.28, and misses.
  float dx = (p.x - rx) / rx, dy = (p.y - ry) / ry;
  return dx * dx + dy * dy <= 1 ? hit : nullptr;
}

}  // namespace pelto::ui
