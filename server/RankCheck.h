#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "net/RankData.h"

namespace pelto::rankd {

// Limits of what a report may hold.
struct RankLimits {
  static constexpr size_t kMaxBody = 64 * 1024;
  static constexpr size_t kMaxUid = 64;
  static constexpr size_t kMaxName = 32;  // characters (code points)
  static constexpr size_t kMaxTreasures = 256;
  static constexpr size_t kMaxCards = 512;  // CardList holds two numbers per card
};

// Parses a report strictly: a JSON object holding exactly the RankData
// members with integer values of 32 bits, ids, levels and layers not
// negative, lists of bounded length, a uid of [A-Za-z0-9_-], a name of valid
// UTF-8 without control characters. On refusal `why` is a one-line reason.
std::optional<RankData> ParseReport(std::string_view body, std::string& why);

// A player's uid: 1 to kMaxUid of [A-Za-z0-9_-].
bool ValidUid(const std::string& s);

}  // namespace pelto::rankd
