/*
 * Handles the values Clamp finds out of range: logs the value under its label and returns the
 * nearer end, so with a 32-bit int 3000000000 becomes 2147483647.
 */
#include "units/IntUtils.h"

#include <limits>
#include <string>

#include "platform/Log.h"

namespace pelto {

int IntUtils::Held(std::int64_t v, std::string_view what) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  platform::Log::Error(std::string(what) + " " + std::to_string(v) + " is beyond the int range, held at " +
                       std::to_string(v < lo ? lo : hi));
  return static_cast<int>(v < lo ? lo : hi);
}

}  // namespace pelto
