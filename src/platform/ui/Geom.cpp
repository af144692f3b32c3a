/*
 * Parses colours and does the matrix arithmetic for 2D transforms. Failures come back as values:
 * an empty optional for a bad colour, the identity for a matrix that cannot be inverted.
 */
#include "platform/ui/Geom.h"

#include <cmath>
#include <numbers>

namespace pelto::ui {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::Parse(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  std::uint8_t bytes[4];
  // 7 characters give 3 bytes, 9 give 4.
  int n = static_cast<int>(text.size() - 1) / 2;
  for (int i = 0; i < n; ++i) {
    int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  if (n == 3) return Color{bytes[0], bytes[1], bytes[2], 255};
  // With four bytes alpha comes first: "#80ff0000" becomes red 255, green 0, blue 0, alpha 128.
  return Color{bytes[1], bytes[2], bytes[3], bytes[0]};
}

Mat2D Mat2D::operator*(const Mat2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Mat2D::Invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }

Mat2D Mat2D::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) <= 1e-12f) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The offset is undone after the linear part, so it is passed through the inverse and negated.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Mat2D Mat2D::Rotate(float degrees) {
  double r = degrees * std::numbers::pi / 180.0;
  float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
  // Rotate(90) takes (1, 0) to (0, 1), which is downwards on screen.
  return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace pelto::ui
