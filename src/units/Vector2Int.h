#pragma once

namespace pelto {

// A grid position: column x and row y.
struct Vector2Int {
  int x = 0;
  int y = 0;
  bool operator==(const Vector2Int&) const = default;
};

}  // namespace pelto
