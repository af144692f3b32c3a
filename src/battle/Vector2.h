#pragma once

namespace pelto {

// A position in screen or grid-component units.
struct Vector2 {
  float x = 0;
  float y = 0;
  bool operator==(const Vector2&) const = default;
};

}  // namespace pelto
