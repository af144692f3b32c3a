/*
 * Turns a report's JSON text into a RankData, or into a reason for refusing it. ParseReport checks
 * the size, the syntax and the exact set of members, then hands the values to Fields and the
 * finished card list to CardPairs. The first failed check writes `why` and ends the work, so later
 * steps rely on earlier ones: Fields calls at() without testing that the member exists.
 */
#include "RankCheck.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <limits>

namespace pelto::rankd {
namespace {
using Json = nlohmann::ordered_json;

constexpr std::array<const char*, 11> kMembers = {"RoleUid",   "RoleName",  "RoleId",       "Score",
                                                  "GameLevel", "GameLayer", "TreasureList", "CardList",
                                                  "Atk",       "Hp",        "HpMax"};

// Decodes UTF-8 and counts code points; nullopt for malformed text or a
// control character.
std::optional<size_t> CountChars(const std::string& s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++count) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
    // in this place, such as 0x80, matches no pattern and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return std::nullopt;
    // Keeps the lead byte's payload bits. For 0xC3 0xA9 the mask is 0xFF >> 3 = 0x1F, which leaves
    // 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past Unicode's end: 0xC0 0xAF decodes to 0x2F,
    // below the 0x80 a two-byte form must reach.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return std::nullopt;
    i += len;
  }
  return count;
}

bool Int32(const Json& v, int& out, long long lo, std::string& why, const char* name) {
  if (!v.is_number_integer()) {
    why = std::string(name) + " must be an integer";
    return false;
  }
  // A huge unsigned value is replaced before the signed read: 2^64 - 1 would otherwise become -1
  // and pass wherever `lo` is negative.
  long long x = v.is_number_unsigned() ? (v.get<std::uint64_t>() > INT32_MAX ? INT64_MAX : v.get<long long>())
                                       : v.get<long long>();
  if (x < lo || x > std::numeric_limits<int>::max()) {
    why = std::string(name) + " is out of range";
    return false;
  }
  out = static_cast<int>(x);
  return true;
}

bool IntList(const Json& v, std::vector<int>& out, size_t maxLen, std::string& why, const char* name) {
  if (!v.is_array()) {
    why = std::string(name) + " must be an array";
    return false;
  }
  if (v.size() > maxLen) {
    why = std::string(name) + " holds more than " + std::to_string(maxLen) + " numbers";
    return false;
  }
  out.clear();
  for (auto& e : v) {
    int x = 0;
    if (!Int32(e, x, 0, why, name)) return false;
    out.push_back(x);
  }
  return true;
}

bool Fields(const Json& j, RankData& r, std::string& why) {
  // Atk, Hp and HpMax may be negative; the other numbers start at 0.
  constexpr long long kAny = std::numeric_limits<int>::min();
  if (!j.at("RoleUid").is_string() || !ValidUid(j.at("RoleUid").get<std::string>())) {
    why = "RoleUid must be 1 to 64 letters, digits, '_' or '-'";
    return false;
  }
  r.RoleUid = j.at("RoleUid").get<std::string>();
  if (!j.at("RoleName").is_string()) {
    why = "RoleName must be a string";
    return false;
  }
  r.RoleName = j.at("RoleName").get<std::string>();
  auto chars = CountChars(r.RoleName);
  if (!chars || *chars > RankLimits::kMaxName) {
    why = "RoleName must be valid text of at most 32 characters";
    return false;
  }
  return Int32(j.at("RoleId"), r.RoleId, 0, why, "RoleId") && Int32(j.at("Score"), r.Score, 0, why, "Score") &&
         Int32(j.at("GameLevel"), r.GameLevel, 0, why, "GameLevel") &&
         Int32(j.at("GameLayer"), r.GameLayer, 0, why, "GameLayer") &&
         IntList(j.at("TreasureList"), r.TreasureList, RankLimits::kMaxTreasures, why, "TreasureList") &&
         IntList(j.at("CardList"), r.CardList, 2 * RankLimits::kMaxCards, why, "CardList") &&
         Int32(j.at("Atk"), r.Atk, kAny, why, "Atk") && Int32(j.at("Hp"), r.Hp, kAny, why, "Hp") &&
         Int32(j.at("HpMax"), r.HpMax, kAny, why, "HpMax");
}

// CardList is flat, ids at even indexes and flags at odd ones: {7, 1, 9, 0} is two cards.
bool CardPairs(const RankData& r, std::string& why) {
  if (r.CardList.size() % 2 != 0) {
    why = "CardList must hold a card id and an upgrade flag per card";
    return false;
  }
  for (size_t i = 1; i < r.CardList.size(); i += 2) {
    // IntList has already refused negative numbers, so only the upper bound is left to test.
    if (r.CardList[i] > 1) {
      why = "CardList upgrade flags must be 0 or 1";
      return false;
    }
  }
  return true;
}
}  // namespace

bool ValidUid(const std::string& s) {
  if (s.empty() || s.size() > RankLimits::kMaxUid) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

std::optional<RankData> ParseReport(std::string_view body, std::string& why) {
  if (body.size() > RankLimits::kMaxBody) {
    why = "body larger than 65536 bytes";
    return std::nullopt;
  }
  Json j = Json::parse(body.begin(), body.end(), nullptr, false);
  if (j.is_discarded()) {
    why = "body is not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    why = "body must be a JSON object";
    return std::nullopt;
  }
  for (auto* m : kMembers) {
    if (!j.contains(m)) {
      why = std::string("missing member ") + m;
      return std::nullopt;
    }
  }
  // With all of kMembers found, an equal count proves there is no other member.
  if (j.size() != kMembers.size()) {
    why = "unknown member in the report";
    return std::nullopt;
  }
  RankData r;
  if (!Fields(j, r, why) || !CardPairs(r, why)) return std::nullopt;
  return r;
}

}  // namespace pelto::rankd
