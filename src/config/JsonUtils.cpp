/*
 * Wraps simdjson values for the readers: Find fetches a member that is present and not null, ToInt
 * narrows a number without rounding, and KindName words the message when a type is wrong.
 */
#include "config/JsonUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace pelto {

using Type = simdjson::dom::element_type;

std::string JsonUtils::KindName(simdjson::dom::element v) {
  switch (v.type()) {
    case Type::OBJECT: return "an object";
    case Type::ARRAY: return "an array";
    case Type::STRING: return "a string";
    case Type::BOOL: return "a boolean";
    case Type::NULL_VALUE: return "null";
    default: return "the number " + simdjson::minify(v);
  }
}

bool JsonUtils::ToInt(simdjson::dom::element v, int& out) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  switch (v.type()) {
    case Type::INT64: {
      std::int64_t n = v.get_int64().value_unsafe();
      // 2147483648 is one above hi and is refused, not wrapped; out is left untouched, so the
      // caller's default survives.
      if (n < lo || n > hi) return false;
      out = static_cast<int>(n);
      return true;
    }
    case Type::DOUBLE: {
      double d = v.get_double().value_unsafe();
      // 2.5 differs from its floor and is refused, while 5.0 passes. The range test must precede
      // the cast, which is undefined for a double outside int.
      if (d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return false;
      out = static_cast<int>(d);
      return true;
    }
    default: return false;  // strings, lists, booleans, and unsigned values beyond int64
  }
}

bool JsonUtils::Find(const simdjson::dom::element* object, const char* key, simdjson::dom::element& out) {
  if (!object) return false;
  if (object->at_key(key).get(out)) return false;
  return !out.is_null();
}

}  // namespace pelto
