#pragma once

namespace pelto::platform::sdl {

// The portrait design space (1080 x 1920 by default) fitted whole into an
// output of any size: uniform scale, centred, bars on the two long sides. The
// output is in pixels; on a high-DPI display a window point is
// `pixelsPerPoint` pixels.
struct Letterbox {
  static constexpr float kDesignW = 1080, kDesignH = 1920;

  float designW = kDesignW, designH = kDesignH;
  float scale = 1;           // output pixels per design unit
  float offX = 0, offY = 0;  // output pixel of design (0, 0)
  float pixelsPerPoint = 1;

  static Letterbox Fit(int outW, int outH, float pixelsPerPoint = 1, float designW = kDesignW,
                       float designH = kDesignH);

  // Output pixels to design units (may fall outside the design area, in a bar).
  void PixelToDesign(float px, float py, float& dx, float& dy) const;
  // Window points (mouse coordinates) to design units.
  void PointToDesign(float x, float y, float& dx, float& dy) const;
  // Design units to window points: where a touch at a design point lands.
  void DesignToPoint(float dx, float dy, float& x, float& y) const;
  bool InsideDesign(float dx, float dy) const { return dx >= 0 && dy >= 0 && dx < designW && dy < designH; }
};

}  // namespace pelto::platform::sdl
