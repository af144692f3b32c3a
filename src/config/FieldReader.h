#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "config/FieldRange.h"

namespace pelto {

class TableReader;

// Reads the declared fields of one record of a table. A record type walks its
// field list with it (`T::Fields(r)`); a key that is absent (or null) leaves
// the field at its default, a value of the wrong JSON type is noted as a
// problem of the table naming the record and the field, and so is a number
// outside the range a field declares.
//
// A reader made for a language (TableReader::Texts) reads only the texts:
// each Text field from its key with the language's suffix, when the record
// has it (absent or empty: the English text stays); every other field is
// left as it is.
class FieldReader {
 public:
  FieldReader(TableReader& table, const void* object, std::size_t index, const char* textSuffix = nullptr);

  // The record's id (0 when absent), read when the reader is made.
  int Id() const { return id_; }

  void operator()(const char* key, int& value);
  void operator()(const char* key, std::string& value);
  void operator()(const char* key, std::vector<int>& value);
  void operator()(const char* key, int& value, FieldRange range);
  // Every item in range.
  void operator()(const char* key, std::vector<int>& value, FieldRange range);
  // Flat pairs: items 0, 2, 4 ... in pair.first, items 1, 3, 5 ... in pair.second.
  void operator()(const char* key, std::vector<int>& value, PairRange pair);
  // A text the player reads (a name, a description, a word): it comes in
  // every language of TextLang.
  void Text(const char* key, std::string& value);

 private:
  void Problem(const char* key, const std::string& what);
  void NeedIn(const char* key, const std::string& item, int value, FieldRange range);
  void ReadString(const char* key, std::string& value);
  bool TextsOnly() const { return textSuffix_ != nullptr; }

  TableReader& table_;
  const void* object_;  // the record's JSON object; null when the element is not an object
  std::size_t index_;
  const char* textSuffix_;
  int id_ = 0;
  bool idOk_ = true;
};

}  // namespace pelto
