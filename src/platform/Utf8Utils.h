#pragma once
#include <cstddef>
#include <string>

namespace pelto::platform {

// UTF-8 as the game reads and prints it. Text from outside (a server's reply,
// a file's bytes quoted in an error) may hold bytes that are not UTF-8; each
// malformed piece becomes U+FFFD, the largest piece that could have begun a
// valid character being one mark (the usual "maximal subpart" rule, which is
// also how the JSON library replaces bad bytes when it writes).
class Utf8Utils {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  static std::u32string Decode(const std::string& text);
  static void Append(std::string& out, char32_t cp);
  // `text` with every malformed piece replaced; valid text comes back unchanged.
  static std::string Repair(const std::string& text);
  // The longest start of `text` of at most `maxBytes` that does not end inside
  // a character.
  static size_t CutPoint(const std::string& text, size_t maxBytes);
};

}  // namespace pelto::platform
