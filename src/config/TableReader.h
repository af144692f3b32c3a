#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "config/FieldReader.h"

namespace pelto {

// Loads the text of one table ("Config/<name>") and parses it as a JSON array
// of records. Everything that is wrong with the file throws
// platform::ContentError with one line naming the table and the file: a
// missing file, bad JSON (with the parser's line and column), a document that
// is not an array. Problems inside records are gathered while the records are
// read and thrown together by Finish(); so are numbers outside their field's
// range, unless the reader is made for the table checker: then those are kept
// as read and reported as check lines ("card 1101 num: must be at most 99").
class TableReader {
 public:
  explicit TableReader(const std::string& name, std::vector<std::string>* outOfRange = nullptr);
  ~TableReader();
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  std::size_t Count() const;
  // A reader over record i (one that reads nothing when the element is not an object).
  FieldReader Record(std::size_t i);
  // A reader over the texts of record i in the language of this key suffix.
  FieldReader Texts(std::size_t i, const char* suffix);
  // Throws the gathered record problems, if any.
  void Finish() const;

  void AddProblem(std::string what);
  // A value outside its range in record `record` (an id, or "#n" by place).
  void AddOutOfRange(const std::string& record, const char* field, const std::string& what);
  // "table \"card\" (/path/card.json)" — how messages name this table.
  const std::string& Label() const { return label_; }

 private:
  struct Doc;
  std::string name_;
  std::string label_;
  std::unique_ptr<Doc> doc_;
  std::vector<std::string> problems_;
  std::vector<std::string>* outOfRange_;
};

}  // namespace pelto
