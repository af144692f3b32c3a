#include "config/TableReader.h"

#include <nlohmann/json.hpp>

#include "app/AppConst.h"
#include "config/JsonUtils.h"
#include "platform/Assets.h"
#include "platform/Errors.h"

// Tables are parsed with simdjson (several times faster than nlohmann here);
// nlohmann only re-reads a file that simdjson rejected, because it reports the
// line and column of the fault.

namespace pelto {
namespace {

namespace dom = simdjson::dom;

// Why a text is not JSON, with the line and column where the parser stopped.
std::string BadJsonReason(const std::string& text, simdjson::error_code err) {
  try {
    nlohmann::json parsed = nlohmann::json::parse(text);
    (void)parsed;
  } catch (const nlohmann::json::exception& e) {  // a number beyond a double is out_of_range, not parse_error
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

TableReader::TableReader(const std::string& name, std::vector<std::string>* outOfRange)
    : name_(name), doc_(std::make_unique<Doc>()), outOfRange_(outOfRange) {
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

  // Files saved by Windows tools often start with a UTF-8 byte order mark,
  // which simdjson does not skip.
  std::string_view text = asset->text;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  dom::element root;
  if (auto err = doc_->parser.parse(text.data(), text.size()).get(root))
    throw platform::ContentError(label_ + ": bad JSON: " + BadJsonReason(asset->text, err));
  dom::array records;
  if (root.get_array().get(records))
    throw platform::ContentError(label_ + ": expected an array of records, found " + JsonUtils::KindName(root));
  doc_->records.reserve(records.size());
  for (dom::element e : records) doc_->records.push_back(e);
}

TableReader::~TableReader() = default;

std::size_t TableReader::Count() const { return doc_->records.size(); }

FieldReader TableReader::Record(std::size_t i) {
  const dom::element& element = doc_->records[i];
  if (element.type() != dom::element_type::OBJECT) {
    AddProblem("record #" + std::to_string(i + 1) + " is not an object but " + JsonUtils::KindName(element));
    return FieldReader(*this, nullptr, i);
  }
  return FieldReader(*this, &element, i);
}

FieldReader TableReader::Texts(std::size_t i, const char* suffix) {
  const dom::element& element = doc_->records[i];
  return FieldReader(*this, element.type() == dom::element_type::OBJECT ? &element : nullptr, i, suffix);
}

void TableReader::AddProblem(std::string what) { problems_.push_back(std::move(what)); }

void TableReader::AddOutOfRange(const std::string& record, const char* field, const std::string& what) {
  if (outOfRange_) outOfRange_->push_back(name_ + " " + record + " " + field + ": " + what);
  else AddProblem("record " + record + " field \"" + field + "\": " + what);
}

void TableReader::Finish() const {
  if (problems_.empty()) return;
  std::string msg = label_ + ": ";
  for (std::size_t i = 0; i < problems_.size() && i < kMaxListedProblems; ++i) msg += (i ? "; " : "") + problems_[i];
  if (problems_.size() > kMaxListedProblems)
    msg += "; and " + std::to_string(problems_.size() - kMaxListedProblems) + " more";
  throw platform::ContentError(msg);
}

}  // namespace pelto
