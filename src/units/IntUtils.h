#pragma once
#include <cstdint>
#include <string>

namespace pelto {

// Values the play makes grow (attributes, gold, money, score, action
// counters) are summed in 64 bits and held to the int range: one that would
// leave it stops at the end and logs a line naming it, instead of wrapping
// around to a huge value of the other sign.
struct IntUtils {
  static int Clamp(std::int64_t v, const std::string& what);
  static int Add(int a, int b, const std::string& what) { return Clamp(std::int64_t{a} + b, what); }
};

}  // namespace pelto
