/*
 * Wraps one JSON object and turns its fields into checked C++ values. Getters that take a default
 * return it when the key is absent, while a present key of the wrong type goes to Fail, which
 * throws. The reader keeps the file name and the JSON by reference, so both must outlive it.
 */
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/ui/Geom.h"
#include "platform/ui/UIConfig.h"

namespace pelto::ui {

// Typed fields of one JSON object of a package file. A wrong type or value
// throws a platform::ContentError naming the file, the place in it and the field.
class PackageReader {
 public:
  PackageReader(const std::string& file, std::string where, const nlohmann::json& j)
      : file_(file), where_(std::move(where)), j_(j) {
    if (!j_.is_object()) Fail("", "is not an object");
  }

  // Throws platform::ContentError: "<file>: <where> field "<field>": <why>".
  [[noreturn]] void Fail(const std::string& field, const std::string& why) const;
  const std::string& Where() const { return where_; }
  const std::string& File() const { return file_; }
  const nlohmann::json& Json() const { return j_; }
  bool Has(const char* k) const { return j_.contains(k); }

  float Num(const char* k, float def) const {
    // This test must come first, since operator[] on a const json object has undefined behaviour
    // for a missing key. A key set to null counts as present, so it fails the type check instead
    // of giving def.
    if (!Has(k)) return def;
    if (!j_[k].is_number()) Fail(k, "must be a number");
    return j_[k].get<float>();
  }
  int Int(const char* k, int def) const {
    if (!Has(k)) return def;
    // 3 passes, but 3.0 is parsed as a floating-point number and refused.
    if (!j_[k].is_number_integer()) Fail(k, "must be a whole number");
    return j_[k].get<int>();
  }
  bool Bool(const char* k, bool def) const {
    if (!Has(k)) return def;
    if (!j_[k].is_boolean()) Fail(k, "must be true or false");
    return j_[k].get<bool>();
  }
  std::string Str(const char* k, const std::string& def = {}) const {
    if (!Has(k)) return def;
    if (!j_[k].is_string()) Fail(k, "must be a string");
    return j_[k].get<std::string>();
  }
  // A text the player reads, in the language shown (UIConfig::texts).
  std::string Text(const char* k) const { return UIConfig::Translate(Str(k)); }
  std::string ReqStr(const char* k) const {
    if (!Has(k)) Fail(k, "is missing");
    return Str(k);
  }
  Vec2 Pair(const char* k, Vec2 def) const {
    if (!Has(k)) return def;
    return PairOf(j_[k], k);
  }
  Vec2 PairOf(const nlohmann::json& v, const char* k) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) Fail(k, "must be [number, number]");
    return {v[0].get<float>(), v[1].get<float>()};
  }
  Color Col(const char* k, Color def) const {
    if (!Has(k)) return def;
    return ColOf(j_[k], k);
  }
  Color ColOf(const nlohmann::json& v, const char* k) const {
    // A value that is not a string and a string that does not parse both end up as nullopt and
    // share one message.
    auto c = v.is_string() ? Color::Parse(v.get<std::string>()) : std::nullopt;
    if (!c) Fail(k, "must be a colour \"#rrggbb\" or \"#aarrggbb\"");
    return *c;
  }
  template <class E>
  E Enum(const char* k, E def, const std::map<std::string, E>& names) const {
    if (!Has(k)) return def;
    std::string s = Str(k);
    auto it = names.find(s);
    if (it == names.end()) Fail(k, "unknown value \"" + s + "\"");
    return it->second;
  }
  // The new place replaces this reader's own and is not appended to it, so pass the whole path
  // that errors should show.
  PackageReader Sub(const nlohmann::json& j, const std::string& where) const { return PackageReader(file_, where, j); }

 private:
  const std::string& file_;
  std::string where_;
  const nlohmann::json& j_;
};

}  // namespace pelto::ui
