#include "config/TableReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/AppConst.h"
#include "platform/Assets.h"
#include "platform/Errors.h"

namespace pelto {
namespace {

using Json = nlohmann::json;

std::string KindName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::null: return "null";
    case Json::value_t::number_float: return "the number " + v.dump();
    default: return "the number " + v.dump();
  }
}

// A JSON number that is a whole 32-bit value.
bool ToInt(const Json& v, int& out) {
  constexpr auto lo = std::numeric_limits<int>::min();
  constexpr auto hi = std::numeric_limits<int>::max();
  if (v.is_number_integer()) {
    auto n = v.get<std::int64_t>();
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return false;
    if (n < lo || n > hi) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (d != std::floor(d) || d < lo || d > hi) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

const Json* Find(const void* object, const char* key) {
  if (!object) return nullptr;
  const auto& obj = *static_cast<const Json*>(object);
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string ParseMessage(const std::exception& e) {
  std::string what = e.what();
  auto close = what.find("] ");
  return close == std::string::npos ? what : what.substr(close + 2);
}

constexpr std::size_t kMaxListedProblems = 8;

}  // namespace

struct TableReader::Doc {
  Json json;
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
  try {
    doc_->json = Json::parse(asset->text);
  } catch (const Json::parse_error& e) {
    throw platform::ContentError(label_ + ": bad JSON: " + ParseMessage(e));
  }
  if (!doc_->json.is_array())
    throw platform::ContentError(label_ + ": expected an array of records, found " + KindName(doc_->json));
}

TableReader::~TableReader() = default;

std::size_t TableReader::Count() const { return doc_->json.size(); }

FieldReader TableReader::Record(std::size_t i) {
  const Json& element = doc_->json[i];
  if (!element.is_object()) {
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
  const Json* v = Find(object_, "id");
  if (v && !ToInt(*v, id_)) {
    idOk_ = false;
    Problem("id", "expected an integer, found " + KindName(*v));
  }
}

void FieldReader::Problem(const char* key, const std::string& what) {
  std::string record = idOk_ ? "record " + std::to_string(id_) : "record #" + std::to_string(index_ + 1);
  table_.AddProblem(record + " field \"" + key + "\": " + what);
}

void FieldReader::operator()(const char* key, int& value) {
  const Json* v = Find(object_, key);
  if (v && !ToInt(*v, value)) Problem(key, "expected an integer, found " + KindName(*v));
}

void FieldReader::operator()(const char* key, std::string& value) {
  const Json* v = Find(object_, key);
  if (!v) return;
  if (!v->is_string()) return Problem(key, "expected a string, found " + KindName(*v));
  value = v->get_ref<const std::string&>();
}

void FieldReader::operator()(const char* key, std::vector<int>& value) {
  const Json* v = Find(object_, key);
  if (!v) return;
  if (!v->is_array()) return Problem(key, "expected a list of integers, found " + KindName(*v));
  value.resize(v->size());
  for (std::size_t i = 0; i < v->size(); ++i)
    if (!ToInt((*v)[i], value[i]))
      return Problem(key, "item " + std::to_string(i) + ": expected an integer, found " + KindName((*v)[i]));
}

}  // namespace pelto
