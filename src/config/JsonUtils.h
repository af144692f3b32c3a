#pragma once
#include <simdjson.h>

#include <string>

namespace pelto {

// Small reads of parsed JSON values shared by the table and field readers.
// Only the config readers include this (simdjson is a large header).
class JsonUtils {
 public:
  // "a string", "an array", "the number 1.5" ...: how messages name a value.
  static std::string KindName(simdjson::dom::element v);
  // A JSON number that is a whole 32-bit value (5 and 5.0 alike) into out.
  static bool ToInt(simdjson::dom::element v, int& out);
  // The value of key in object (null: no object), or false when the key is absent or null.
  static bool Find(const simdjson::dom::element* object, const char* key, simdjson::dom::element& out);
};

}  // namespace pelto
