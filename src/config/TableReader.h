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
// read and thrown together by Finish().
class TableReader {
 public:
  explicit TableReader(const std::string& name);
  ~TableReader();
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  std::size_t Count() const;
  // A reader over record i (one that reads nothing when the element is not an object).
  FieldReader Record(std::size_t i);
  // Throws the gathered record problems, if any.
  void Finish() const;

  void AddProblem(std::string what);
  // "table \"card\" (/path/card.json)" — how messages name this table.
  const std::string& Label() const { return label_; }

 private:
  struct Doc;
  std::string label_;
  std::unique_ptr<Doc> doc_;
  std::vector<std::string> problems_;
};

}  // namespace pelto
