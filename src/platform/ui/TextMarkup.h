#pragma once
#include <string>
#include <vector>

#include "platform/ui/Geom.h"

namespace pelto::ui {

// A stretch of text in one colour. hasColor is false where the field's own
// colour applies.
struct TextRun {
  std::string text;
  Color color;
  bool hasColor = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The colour mark-up of texts: "[color=#rrggbb]...[/color]", nestable. A tag
// that does not parse is kept as plain text; an unclosed colour runs to the end.
class TextMarkup {
 public:
  static std::vector<TextRun> Parse(const std::string& text);
  // The text without any tags.
  static std::string Strip(const std::string& text);
};

}  // namespace pelto::ui
