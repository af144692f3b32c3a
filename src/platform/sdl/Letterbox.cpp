/*
 * Computes the uniform scale and centring offsets that fit a design area into an output, then uses
 * them to map points both ways, with window points passing through pixels.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace pelto::platform::sdl {

Letterbox Letterbox::Fit(int outW, int outH, float pixelsPerPoint, float designW, float designH) {
  Letterbox lb;
  lb.pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
  if (designW > 0 && designH > 0) lb.designW = designW, lb.designH = designH;
  if (outW <= 0 || outH <= 0) return lb;
  // The tighter side decides: a 1080 x 2400 output for a 1080 x 1920 design gives min(1, 1.25) =
  // 1, offX 0 and offY 240.
  lb.scale = std::min(static_cast<float>(outW) / lb.designW, static_cast<float>(outH) / lb.designH);
  lb.offX = (static_cast<float>(outW) - lb.designW * lb.scale) / 2;
  lb.offY = (static_cast<float>(outH) - lb.designH * lb.scale) / 2;
  return lb;
}

void Letterbox::PixelToDesign(float px, float py, float& dx, float& dy) const {
  dx = (px - offX) / scale;
  dy = (py - offY) / scale;
}

void Letterbox::PointToDesign(float x, float y, float& dx, float& dy) const {
  PixelToDesign(x * pixelsPerPoint, y * pixelsPerPoint, dx, dy);
}

void Letterbox::DesignToPoint(float dx, float dy, float& x, float& y) const {
  x = (dx * scale + offX) / pixelsPerPoint;
  y = (dy * scale + offY) / pixelsPerPoint;
}

}  // namespace pelto::platform::sdl
