#include "units/IntUtils.h"

#include <limits>

#include "platform/Log.h"

namespace pelto {

int IntUtils::Clamp(std::int64_t v, const std::string& what) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  if (v >= lo && v <= hi) return static_cast<int>(v);
  platform::Log::Error(what + " " + std::to_string(v) + " is beyond the int range, held at " +
                       std::to_string(v < lo ? lo : hi));
  return static_cast<int>(v < lo ? lo : hi);
}

}  // namespace pelto
