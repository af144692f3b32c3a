#pragma once
#include <algorithm>
#include <atomic>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/TableReader.h"
#include "config/TextLang.h"
#include "platform/Log.h"

namespace pelto {

// What every table offers without its record type: the manager and the table
// checker walk all eighteen through it.
class ConfigMapBase {
 public:
  explicit ConfigMapBase(std::string name) : _name(std::move(name)) {}
  virtual ~ConfigMapBase() = default;
  ConfigMapBase(const ConfigMapBase&) = delete;
  ConfigMapBase& operator=(const ConfigMapBase&) = delete;

  // The resource name under "Config/".
  const std::string& Name() const { return _name; }
  bool IsBuilt() const { return built_; }
  // Changes whenever the records are dropped or built again, and is never
  // the same for two tables or two builds: what is read from them may be
  // kept with it. 0 before the first build.
  unsigned Generation() const { return generation_; }
  // Builds the table if it is not built yet (throws ContentError when it cannot be).
  void Load() const {
    if (!built_) Build(nullptr);
  }
  // Builds the table for the table checker: values outside their field's range
  // are kept as read and reported into outOfRange instead of failing the
  // table. A table built so is for checking only; the game never serves one.
  void LoadForCheck(std::vector<std::string>& outOfRange) const {
    if (!built_) Build(&outOfRange);
  }
  // Drops the built records so the next use reads the file again. Tests only:
  // the game keeps every record for the life of the process.
  virtual void ResetForTests() = 0;
  // The texts of every record from now on are those of `lang`. The records
  // stay where they are (a cached record pointer stays good); only their
  // texts change.
  void SetLanguage(TextLang lang) {
    if (lang == lang_) return;
    lang_ = lang;
    if (built_) ApplyLanguage();
  }
  TextLang Language() const { return lang_; }
  // The keys of the record type's texts (FieldReader::Text), in field order:
  // each comes in every language, the others under "<key>_zh" and so on.
  virtual std::vector<std::string> TextKeys() const = 0;

 protected:
  virtual void Build(std::vector<std::string>* outOfRange) const = 0;
  virtual void ApplyLanguage() const = 0;

  static unsigned NextGeneration() {
    static std::atomic<unsigned> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }

  std::string _name;
  mutable bool built_ = false;
  mutable unsigned generation_ = 0;
  TextLang lang_ = TextLang::En;
};

// Walks a record type's field list and keeps the keys of its texts only.
struct TextKeyLister {
  std::vector<std::string> keys;
  void Text(const char* key, std::string&) { keys.emplace_back(key); }
  template <class... A>
  void operator()(const char*, A&&...) {}
};

// One table of records of type T, keyed by id and built from "Config/<name>"
// on first use. Values() keeps the order of the file. A table that cannot be
// read throws on every use and is never half built.
template <class T>
class ConfigMap : public ConfigMapBase {
 public:
  explicit ConfigMap(std::string name, bool build = false) : ConfigMapBase(std::move(name)) {
    if (build) Load();
  }

  // The record with this id, or null with the line "<name> key not found <id>".
  const T* Get(int id) const {
    Load();
    if (const T* t = Find(id)) return t;
    return Missing(id);
  }
  // The record with this id, or null without a word; the table must be built (Load).
  const T* Find(int id) const {
    if (!dense_.empty()) {
      std::size_t slot = static_cast<unsigned>(id) - static_cast<unsigned>(firstId_);
      if (slot >= dense_.size() || dense_[slot] == kNoRecord) return nullptr;
      return &records_[dense_[slot]];
    }
    auto it = _map.find(id);
    return it != _map.end() ? &records_[it->second] : nullptr;
  }
  bool ContainsKey(int id) const {
    Load();
    return Find(id) != nullptr;
  }
  int Count() const {
    Load();
    return static_cast<int>(records_.size());
  }
  // All records, in file order.
  const std::vector<T>& Values() const {
    Load();
    return records_;
  }
  // All ids, in file order.
  std::vector<int> Keys() const {
    Load();
    std::vector<int> keys;
    keys.reserve(records_.size());
    for (const T& t : records_) keys.push_back(t.id);
    return keys;
  }

  std::vector<std::string> TextKeys() const override {
    TextKeyLister lister;
    T record;
    record.Fields(lister);
    return lister.keys;
  }

  void ResetForTests() override {
    records_.clear();
    for (auto& texts : byLang_) texts.clear();
    _map.clear();
    dense_.clear();
    built_ = false;
    generation_ = NextGeneration();
  }

 protected:
  void Build(std::vector<std::string>* outOfRange) const override {
    TableReader reader(_name, outOfRange);
    std::vector<T> parsed(reader.Count());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
      FieldReader r = reader.Record(i);
      parsed[i].id = r.Id();
      parsed[i].Fields(r);
    }
    // Each other language: the same records with their texts in that language.
    std::vector<T> byLang[TextLangUtils::Count];
    for (int l = 1; l < TextLangUtils::Count; ++l) {
      byLang[l] = parsed;
      for (std::size_t i = 0; i < parsed.size(); ++i) {
        FieldReader r = reader.Texts(i, TextLangUtils::Suffix(TextLangUtils::At(l)));
        byLang[l][i].Fields(r);
      }
    }
    reader.Finish();

    // A repeated id ends the table there: it and every record after it are left out.
    std::unordered_map<int, std::size_t> index;
    index.reserve(parsed.size());
    std::size_t kept = 0;
    for (; kept < parsed.size(); ++kept) {
      if (!index.emplace(parsed[kept].id, kept).second) {
        platform::Log::Error(_name + " same key " + std::to_string(parsed[kept].id));
        break;
      }
    }
    parsed.resize(kept);
    byLang[0] = std::move(parsed);
    for (int l = 1; l < TextLangUtils::Count; ++l) byLang[l].resize(kept);
    for (int l = 0; l < TextLangUtils::Count; ++l) byLang_[l] = std::move(byLang[l]);
    records_ = byLang_[TextLangUtils::Index(lang_)];
    _map = std::move(index);
    buildDense();
    generation_ = NextGeneration();
    built_ = true;
  }

  void ApplyLanguage() const override {
    const std::vector<T>& texts = byLang_[TextLangUtils::Index(lang_)];
    for (std::size_t i = 0; i < records_.size(); ++i) records_[i] = texts[i];
  }

 private:
  mutable std::vector<T> records_;                       // in the language shown
  mutable std::vector<T> byLang_[TextLangUtils::Count];  // every record in each language
  mutable std::unordered_map<int, std::size_t> _map;     // id -> index in records_
  // When the ids lie close together (every shipped table), the index again as
  // a plain array from firstId_: lookups run every tick.
  static constexpr int kNoRecord = -1;
  mutable std::vector<int> dense_;  // id - firstId_ -> index in records_, or kNoRecord
  mutable int firstId_ = 0;

  [[gnu::noinline]] const T* Missing(int id) const {
    platform::Log::Error(_name + " key not found " + std::to_string(id));
    return nullptr;
  }

  void buildDense() const {
    dense_.clear();
    if (records_.empty()) return;
    auto [lo, hi] =
        std::minmax_element(records_.begin(), records_.end(), [](const T& a, const T& b) { return a.id < b.id; });
    long long span = static_cast<long long>(hi->id) - lo->id + 1;
    if (span > 4 * static_cast<long long>(records_.size()) + 64) return;
    firstId_ = lo->id;
    dense_.assign(static_cast<std::size_t>(span), kNoRecord);
    for (std::size_t i = 0; i < records_.size(); ++i) dense_[records_[i].id - firstId_] = static_cast<int>(i);
  }
};

}  // namespace pelto
