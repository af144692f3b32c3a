#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

namespace pelto {

// Values the play makes grow (attributes, gold, money, score, action
// counters) are summed in 64 bits and held to the int range: one that would
// leave it stops at the end and logs a line naming it, instead of wrapping
// around to a huge value of the other sign.
struct IntUtils {
  static bool InRange(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
  static int Clamp(std::int64_t v, std::string_view what) { return InRange(v) ? static_cast<int>(v) : Held(v, what); }
  static int Add(int a, int b, std::string_view what) { return Clamp(std::int64_t{a} + b, what); }

 private:
  // Out of range: the end it is held at, with the line that says so.
  static int Held(std::int64_t v, std::string_view what);
};

}  // namespace pelto
