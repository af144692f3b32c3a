#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace pelto::platform {

// The key-value preference store: ints, floats and strings, kept as JSON in
// "prefs.json" in the data folder. Every change is written at once, through a
// temporary file and a rename, so a crash never leaves half a file.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // The current world's store (it reads the world's data folder).
  static Prefs& Inst();

  int GetInt(const std::string& key, int def = 0);
  float GetFloat(const std::string& key, float def = 0.f);
  std::string GetString(const std::string& key, const std::string& def = "");
  void SetInt(const std::string& key, int v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Forget what was read; the next access reads the file of the current data folder.
  void Reload();

 private:
  void EnsureLoaded();
  void Set(const std::string& key, Value v);
  void Write();
  std::string FilePath() const;

  bool loaded_ = false;
  std::map<std::string, Value> values_;
};

}  // namespace pelto::platform
