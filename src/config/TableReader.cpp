#include "config/TableReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "app/AppConst.h"
#include "platform/Assets.h"
#include "platform/Errors.h"

// Tables are parsed with simdjson (several times faster than nlohmann here);
// nlohmann only re-reads a file that simdjson rejected, because it reports the
// line and column of the fault.

namespace pelto {
namespace {

namespace dom = simdjson::dom;
using Type = dom::element_type;

std::string KindName(dom::element v) {
  switch (v.type()) {
    case Type::OBJECT: return "an object";
    case Type::ARRAY: return "an array";
    case Type::STRING: return "a string";
    case Type::BOOL: return "a boolean";
    case Type::NULL_VALUE: return "null";
    default: return "the number " + simdjson::minify(v);
  }
}

// A JSON number that is a whole 32-bit value (5 and 5.0 alike).
bool ToInt(dom::element v, int& out) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  switch (v.type()) {
    case Type::INT64: {
      std::int64_t n = v.get_int64().value_unsafe();
      if (n < lo || n > hi) return false;
      out = static_cast<int>(n);
      return true;
    }
    case Type::DOUBLE: {
      double d = v.get_double().value_unsafe();
      if (d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return false;
      out = static_cast<int>(d);
      return true;
    }
    default: return false;  // strings, lists, booleans, and unsigned values beyond int64
  }
}

// The value of key in the record, or nothing when the key is absent or null.
bool Find(const void* object, const char* key, dom::element& out) {
  if (!object) return false;
  if (static_cast<const dom::element*>(object)->at_key(key).get(out)) return false;
  return !out.is_null();
}

// Why a text is not JSON, with the line and column where the parser stopped.
std::string BadJsonReason(const std::string& text, simdjson::error_code err) {
  try {
    nlohmann::json parsed = nlohmann::json::parse(text);
    (void)parsed;
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();  // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
  }
  return simdjson::error_message(err);
}

constexpr std::size_t kMaxListedProblems = 8;

}  // namespace

struct TableReader::Doc {
  dom::parser parser;
  std::vector<dom::element> records;  // the array's elements, for reading by index
};

TableReader::TableReader(const std::string& name) : doc_(std::make_unique<Doc>()) {
  // ResourcesManager::Load forwards to the asset store; tables read it directly
  // so they can be built before (and without) the manager registry.
  const std::string resPath = std::string(AppConst::ConfigPath) + name;
  auto& assets = platform::Assets::Inst();
  auto asset = assets.Load(resPath);
  if (!asset) {
    std::string where = assets.Root() + "/" + AppConst::ConfigPath;
    if (!assets.ConfigOverride().empty()) where = assets.ConfigOverride() + " or " + where;
    throw platform::ContentError("table \"" + name + "\": file not found (" + name + ".json in " + where + ")");
  }
  label_ = "table \"" + name + "\" (" + asset->filePath + ")";
  if (asset->kind != platform::Asset::Kind::Text) throw platform::ContentError(label_ + ": not a text file");

  dom::element root;
  if (auto err = doc_->parser.parse(asset->text).get(root))
    throw platform::ContentError(label_ + ": bad JSON: " + BadJsonReason(asset->text, err));
  dom::array records;
  if (root.get_array().get(records))
    throw platform::ContentError(label_ + ": expected an array of records, found " + KindName(root));
  doc_->records.reserve(records.size());
  for (dom::element e : records) doc_->records.push_back(e);
}

TableReader::~TableReader() = default;

std::size_t TableReader::Count() const { return doc_->records.size(); }

FieldReader TableReader::Record(std::size_t i) {
  const dom::element& element = doc_->records[i];
  if (element.type() != Type::OBJECT) {
    AddProblem("record #" + std::to_string(i + 1) + " is not an object but " + KindName(element));
    return FieldReader(*this, nullptr, i);
  }
  return FieldReader(*this, &element, i);
}

void TableReader::AddProblem(std::string what) { problems_.push_back(std::move(what)); }

void TableReader::Finish() const {
  if (problems_.empty()) return;
  std::string msg = label_ + ": ";
  for (std::size_t i = 0; i < problems_.size() && i < kMaxListedProblems; ++i) msg += (i ? "; " : "") + problems_[i];
  if (problems_.size() > kMaxListedProblems)
    msg += "; and " + std::to_string(problems_.size() - kMaxListedProblems) + " more";
  throw platform::ContentError(msg);
}

FieldReader::FieldReader(TableReader& table, const void* object, std::size_t index)
    : table_(table), object_(object), index_(index) {
  dom::element v;
  if (Find(object_, "id", v) && !ToInt(v, id_)) {
    idOk_ = false;
    Problem("id", "expected an integer, found " + KindName(v));
  }
}

void FieldReader::Problem(const char* key, const std::string& what) {
  // Records are named by id; one whose id is unreadable, by its place in the file.
  std::string record = idOk_ ? "record " + std::to_string(id_) : "record #" + std::to_string(index_ + 1);
  table_.AddProblem(record + " field \"" + key + "\": " + what);
}

void FieldReader::operator()(const char* key, int& value) {
  dom::element v;
  if (Find(object_, key, v) && !ToInt(v, value)) Problem(key, "expected an integer, found " + KindName(v));
}

void FieldReader::operator()(const char* key, std::string& value) {
  dom::element v;
  if (!Find(object_, key, v)) return;
  std::string_view s;
  if (v.get_string().get(s)) return Problem(key, "expected a string, found " + KindName(v));
  value.assign(s);
}

void FieldReader::operator()(const char* key, std::vector<int>& value) {
  dom::element v;
  if (!Find(object_, key, v)) return;
  dom::array items;
  if (v.get_array().get(items)) return Problem(key, "expected a list of integers, found " + KindName(v));
  value.clear();
  value.reserve(items.size());
  for (dom::element item : items) {
    int n = 0;
    if (!ToInt(item, n))
      return Problem(key, "item " + std::to_string(value.size()) + ": expected an integer, found " + KindName(item));
    value.push_back(n);
  }
}

}  // namespace pelto
