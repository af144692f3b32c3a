/*
 * Converts a leaderboard entry to and from JSON through the to_json and from_json functions that
 * the nlohmann library finds by argument type. The Read overloads leave a field as it was when its
 * key is absent, and numbers go through AsInt, which is stricter than the library. An exception
 * midway leaves the fields read earlier already changed, so such an entry is only partly filled.
 */
#include "net/RankData.h"

#include <cstdint>

namespace pelto {

void to_json(nlohmann::ordered_json& j, const RankData& r) {
  j = nlohmann::ordered_json{{"RoleUid", r.RoleUid},
                             {"RoleName", r.RoleName},
                             {"RoleId", r.RoleId},
                             {"Score", r.Score},
                             {"GameLevel", r.GameLevel},
                             {"GameLayer", r.GameLayer},
                             {"TreasureList", r.TreasureList},
                             {"CardList", r.CardList},
                             {"Atk", r.Atk},
                             {"Hp", r.Hp},
                             {"HpMax", r.HpMax}};
}

namespace {
using Json = nlohmann::ordered_json;

// Only an integer of 32 bits: the library would cast a fraction or a huge
// number to int, which is undefined for 1e30.
int AsInt(const Json& v, const char* key) {
  // Unsigned values are tested first and apart, since one above the signed 64-bit range would turn
  // negative in a signed read. 2147483647 passes; 2147483648 and 1.0 are refused.
  bool fits = v.is_number_unsigned()  ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
              : v.is_number_integer() ? v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX
                                      : false;
  if (!fits) throw Json::type_error::create(302, std::string(key) + " must be an integer of 32 bits", &v);
  return static_cast<int>(v.get<std::int64_t>());
}

void Read(const Json& j, const char* key, std::string& field) {
  auto it = j.find(key);
  if (it != j.end()) it->get_to(field);
}

void Read(const Json& j, const char* key, int& field) {
  auto it = j.find(key);
  if (it != j.end()) field = AsInt(*it, key);
}

void Read(const Json& j, const char* key, bool& field) {
  auto it = j.find(key);
  if (it != j.end()) it->get_to(field);
}

void Read(const Json& j, const char* key, std::vector<int>& field) {
  auto it = j.find(key);
  if (it == j.end()) return;
  // The library can also loop over an object, a single value or null, so without this test those
  // would pass as lists.
  if (!it->is_array()) throw Json::type_error::create(302, std::string(key) + " must be an array", &*it);
  // The incoming list replaces the old one instead of being appended to it.
  field.clear();
  for (auto& e : *it) field.push_back(AsInt(e, key));
}
}  // namespace

void from_json(const nlohmann::ordered_json& j, RankData& r) {
  // On a value that is not an object, find reports every key as absent, so a bare number would
  // otherwise become an entry of defaults.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a rank entry must be an object", &j);
  Read(j, "RoleUid", r.RoleUid);
  Read(j, "RoleName", r.RoleName);
  Read(j, "RoleId", r.RoleId);
  Read(j, "Score", r.Score);
  Read(j, "GameLevel", r.GameLevel);
  Read(j, "GameLayer", r.GameLayer);
  Read(j, "TreasureList", r.TreasureList);
  Read(j, "CardList", r.CardList);
  Read(j, "Atk", r.Atk);
  Read(j, "Hp", r.Hp);
  Read(j, "HpMax", r.HpMax);
  Read(j, "Verified", r.Verified);
}

}  // namespace pelto
