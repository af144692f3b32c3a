/*
 * Keeps preferences in a map that is filled from a JSON file on first access and written back
 * whole after a change. Getters, setters and queries load first, so callers need no set-up call;
 * Reload empties the map and makes the next access read again.
 */
#include "platform/Prefs.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/DataFolder.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace pelto::platform {
namespace fs = std::filesystem;
using nlohmann::json;

Prefs& Prefs::Inst() { return WorldLocal<Prefs>(); }

std::string Prefs::FilePath() const { return (fs::path(DataFolder::Path()) / "prefs.json").string(); }

void Prefs::Reload() {
  loaded_ = false;
  values_.clear();
}

void Prefs::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a missing or malformed file is tried once; getters then return their
  // defaults until Reload.
  loaded_ = true;
  std::ifstream in(FilePath());
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  json j = json::parse(ss.str(), nullptr, false);
  if (!j.is_object()) {
    Log::Error("preferences file " + FilePath() + " is not a JSON object; starting with defaults");
    return;
  }
  for (auto& [k, v] : j.items()) {
    // Integers go first because is_number() accepts them too: 2 becomes an int, 2.5 a float. Other
    // kinds, such as true or null, are dropped, and the next Write leaves them out.
    if (v.is_number_integer()) values_[k] = v.get<int>();
    else if (v.is_number()) values_[k] = v.get<float>();
    else if (v.is_string()) values_[k] = v.get<std::string>();
  }
}

void Prefs::Write() {
  json j = json::object();
  for (auto& kv : values_) std::visit([&](auto&& x) { j[kv.first] = x; }, kv.second);  // clang 14 captures no bindings
  std::string path = FilePath();
  std::string tmp = path + ".tmp";
  {
    // The enclosing scope closes the stream before the rename; a failed flush returns earlier,
    // leaving the old file in place.
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump(-1, ' ', false, json::error_handler_t::replace);  // a bad byte must not stop the game
    if (!out.flush()) {
      Log::Error("cannot write preferences " + tmp);
      return;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) Log::Error("cannot replace preferences " + path + ": " + ec.message());
}

template <typename T>
static std::optional<T> As(const std::map<std::string, Prefs::Value>& m, const std::string& key) {
  auto it = m.find(key);
  if (it == m.end()) return std::nullopt;
  // A value of another type counts as absent, so GetInt on a stored string gives the default.
  if (auto p = std::get_if<T>(&it->second)) return *p;
  return std::nullopt;
}

int Prefs::GetInt(const std::string& key, int def) {
  EnsureLoaded();
  return As<int>(values_, key).value_or(def);
}
float Prefs::GetFloat(const std::string& key, float def) {
  EnsureLoaded();
  if (auto f = As<float>(values_, key)) return *f;
  if (auto i = As<int>(values_, key)) return static_cast<float>(*i);  // 1.0 is written as 1
  return def;
}
std::string Prefs::GetString(const std::string& key, const std::string& def) {
  EnsureLoaded();
  return As<std::string>(values_, key).value_or(def);
}
void Prefs::Set(const std::string& key, Value v) {
  // Write replaces the whole file, so changing an unloaded map would lose the other stored keys.
  EnsureLoaded();
  values_[key] = std::move(v);
  Write();
}
void Prefs::SetInt(const std::string& key, int v) { Set(key, v); }
void Prefs::SetFloat(const std::string& key, float v) { Set(key, v); }
void Prefs::SetString(const std::string& key, const std::string& v) { Set(key, v); }
bool Prefs::HasKey(const std::string& key) {
  EnsureLoaded();
  return values_.count(key) > 0;
}
void Prefs::DeleteKey(const std::string& key) {
  EnsureLoaded();
  if (values_.erase(key)) Write();
}
void Prefs::DeleteAll() {
  // Marks the store loaded, so the old values are not read back if Write fails.
  EnsureLoaded();
  values_.clear();
  Write();
}

}  // namespace pelto::platform
