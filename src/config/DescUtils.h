#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pelto {

// Filling of description templates and message words.
//
// A numbered placeholder is a prefix ("$", "$atk", "&") followed by an index.
// Indices are filled in increasing order by plain replacement of every
// occurrence, so "$1" is replaced inside "$10" before index 10 comes up:
// templates hold at most ten parameters (0-9). A placeholder beyond the
// parameters stays as written.
class DescUtils {
 public:
  // A placeholder family and the number it shows for index i.
  struct Slot {
    std::string_view prefix;
    std::function<int(std::size_t i)> value;
  };

  // "[color=#fdbe46]" + n + "[/color]": how every number of a description stands out.
  static std::string Highlight(int n);

  // For i in [0, count), each slot in the given order: prefix+i -> Highlight(value(i)).
  static std::string Fill(std::string text, std::size_t count, std::initializer_list<Slot> slots);
  // "$i" -> Highlight(values[i]).
  static std::string Fill(std::string text, const std::vector<int>& values);
  // "$i" -> values[i] as plain text.
  static std::string FillPlain(std::string text, const std::vector<std::string>& values);
  // Every "$" -> value as plain text (the single-value messages).
  static std::string FillSingle(std::string text, std::string_view value);

  // Replaces every occurrence of from, left to right; the inserted text is not searched again.
  static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
};

}  // namespace pelto
