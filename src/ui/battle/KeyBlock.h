#pragma once
#include <array>
#include <string_view>

namespace pelto {

// The 4 x 4 block of keys that names the grid's cells on a desktop keyboard,
// row by row from the top (cell = x + 4 y): 1234 / QWER / ASDF / ZXCV. The
// window maps these by their place on the keyboard, whatever its layout.
struct KeyBlock {
  static constexpr std::array<std::string_view, 16> Keys{"1", "2", "3", "4", "q", "w", "e", "r",
                                                         "a", "s", "d", "f", "z", "x", "c", "v"};
  // The cell of a key of the block, or -1.
  static constexpr int Cell(std::string_view key) {
    for (size_t i = 0; i < Keys.size(); ++i)
      if (Keys[i] == key) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace pelto
