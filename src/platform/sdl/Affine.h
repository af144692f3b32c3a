#pragma once
#include <cmath>

namespace pelto::platform::sdl {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Rotate(float degrees) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  // This transform applied after `o` (o first, then this).
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  void Apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  // No rotation, skew or flip: a rectangle stays an upright rectangle.
  bool Upright() const { return std::fabs(b) < 1e-5f && std::fabs(c) < 1e-5f && a > 0 && d > 0; }
  // Rotated and scaled, but neither skewed nor mirrored.
  bool RotatedOnly() const { return std::fabs(a * c + b * d) < 1e-4f * (a * a + b * b + 1) && a * d - b * c > 0; }
  // Output units per local unit (the mean of the two axes' stretch).
  float UniformScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

}  // namespace pelto::platform::sdl
