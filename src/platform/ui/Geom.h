#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace pelto::ui {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
  // "#rrggbb" or "#aarrggbb"; nothing for anything else.
  static std::optional<Color> Parse(const std::string& text);
};

// A 2D affine transform, y down: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Mat2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (*this * o) applies o first, then *this.
  Mat2D operator*(const Mat2D& o) const;
  // The identity when the transform is singular (a scale of 0 hits nothing).
  Mat2D Inverse() const;
  bool Invertible() const;
  static Mat2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Mat2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, clockwise on screen (y down).
  static Mat2D Rotate(float degrees);
};

}  // namespace pelto::ui
