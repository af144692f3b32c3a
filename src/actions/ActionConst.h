/*
 * Gives two distinct compile-time integer tags, 1 and 2.
 */
#pragma once

namespace pelto {

struct ActionConst {
  static constexpr int Act_Line = 1;
  static constexpr int Act_Now = 2;
};

}  // namespace pelto
