/*
 * Copies one JSON record into a struct, field by field, and reports bad values to the table
 * instead of stopping. The constructor reads the id first, because later messages name the record
 * by it. The struct then calls the overloads; the ranged ones delegate to the plain ones and check
 * the result afterwards. With a text suffix set, the number, list and plain string overloads
 * return at once and only Text reads.
 */
#include "config/FieldReader.h"

#include "config/JsonUtils.h"
#include "config/TableReader.h"

namespace pelto {
namespace {

namespace dom = simdjson::dom;

bool Find(const void* object, const char* key, dom::element& out) {
  return JsonUtils::Find(static_cast<const dom::element*>(object), key, out);
}

}  // namespace

FieldReader::FieldReader(TableReader& table, const void* object, std::size_t index, const char* textSuffix)
    : table_(table), object_(object), index_(index), textSuffix_(textSuffix) {
  dom::element v;
  if (Find(object_, "id", v) && !JsonUtils::ToInt(v, id_) && !TextsOnly()) {
    idOk_ = false;
    Problem("id", "expected an integer, found " + JsonUtils::KindName(v));
  }
}

void FieldReader::Problem(const char* key, const std::string& what) {
  // Records are named by id; one whose id is unreadable, by its place in the file.
  std::string record = idOk_ ? "record " + std::to_string(id_) : "record #" + std::to_string(index_ + 1);
  table_.AddProblem(record + " field \"" + key + "\": " + what);
}

void FieldReader::NeedIn(const char* key, const std::string& item, int value, FieldRange range) {
  if (range.Holds(value)) return;
  std::string what =
      value < range.lo ? "must be at least " + std::to_string(range.lo) : "must be at most " + std::to_string(range.hi);
  std::string record = idOk_ ? std::to_string(id_) : "#" + std::to_string(index_ + 1);
  table_.AddOutOfRange(record, key, item + what);
}

void FieldReader::operator()(const char* key, int& value, FieldRange range) {
  if (TextsOnly()) return;
  (*this)(key, value);
  // Runs even when the key was absent or mistyped, so the default is checked too: a missing hp
  // stays 0 and is reported against Points, which starts at 1.
  NeedIn(key, "", value, range);
}

void FieldReader::operator()(const char* key, std::vector<int>& value, FieldRange range) {
  (*this)(key, value, PairRange{range, range});
}

void FieldReader::operator()(const char* key, std::vector<int>& value, PairRange pair) {
  if (TextsOnly()) return;
  (*this)(key, value);
  // With the pair (Id, Copies), the list {7, 100} passes at item 0 and fails at item 1 with "must
  // be at most 99".
  for (std::size_t i = 0; i < value.size(); ++i)
    NeedIn(key, "item " + std::to_string(i) + ": ", value[i], i % 2 == 0 ? pair.first : pair.second);
}

void FieldReader::operator()(const char* key, int& value) {
  if (TextsOnly()) return;
  dom::element v;
  if (Find(object_, key, v) && !JsonUtils::ToInt(v, value))
    Problem(key, "expected an integer, found " + JsonUtils::KindName(v));
}

void FieldReader::operator()(const char* key, std::string& value) {
  if (!TextsOnly()) ReadString(key, value);
}

void FieldReader::Text(const char* key, std::string& value) {
  if (!TextsOnly()) return ReadString(key, value);
  // An absent or empty text in this language keeps the English one.
  std::string translated;
  ReadString((std::string(key) + textSuffix_).c_str(), translated);
  if (!translated.empty()) value = std::move(translated);
}

void FieldReader::ReadString(const char* key, std::string& value) {
  dom::element v;
  if (!Find(object_, key, v)) return;
  std::string_view s;
  // simdjson's get returns an error code, so true means the value is not a string.
  if (v.get_string().get(s)) return Problem(key, "expected a string, found " + JsonUtils::KindName(v));
  value.assign(s);
}

void FieldReader::operator()(const char* key, std::vector<int>& value) {
  if (TextsOnly()) return;
  dom::element v;
  if (!Find(object_, key, v)) return;
  dom::array items;
  if (v.get_array().get(items)) return Problem(key, "expected a list of integers, found " + JsonUtils::KindName(v));
  // Cleared only once the value is known to be a list, so a wrong type keeps the default.
  value.clear();
  value.reserve(items.size());
  for (dom::element item : items) {
    int n = 0;
    // Earlier items were all pushed, so value.size() is the index of the failing one; those before
    // it stay in the list.
    if (!JsonUtils::ToInt(item, n))
      return Problem(key, "item " + std::to_string(value.size()) + ": expected an integer, found " +
                              JsonUtils::KindName(item));
    value.push_back(n);
  }
}

}  // namespace pelto
