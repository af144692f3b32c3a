/*
 * Turns description templates into display text by repeated substitution: the numbered fills build
 * a placeholder for each index and hand it to one replace loop, which edits the function's own
 * copy of the text.
 */
#include "config/DescUtils.h"

namespace pelto {

std::string DescUtils::Highlight(int n) { return "[color=#fdbe46]" + std::to_string(n) + "[/color]"; }

void DescUtils::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the pattern, such
  // as "$" by "$5", cannot loop forever.
  for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

namespace {
std::string Placeholder(std::string_view prefix, std::size_t i) {
  std::string p(prefix);
  p += std::to_string(i);
  return p;
}
}  // namespace

std::string DescUtils::Fill(std::string text, std::size_t count, std::initializer_list<Slot> slots) {
  for (std::size_t i = 0; i < count; ++i) {
    for (const Slot& s : slots) {
      const std::string placeholder = Placeholder(s.prefix, i);
      // Tested first so that value(i) runs only for placeholders that occur in the text.
      if (text.find(placeholder) == std::string::npos) continue;
      ReplaceAll(text, placeholder, Highlight(s.value(i)));
    }
  }
  return text;
}

std::string DescUtils::Fill(std::string text, const std::vector<int>& values) {
  return Fill(std::move(text), values.size(), {{"$", [&](std::size_t i) { return values[i]; }}});
}

std::string DescUtils::FillPlain(std::string text, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) ReplaceAll(text, Placeholder("$", i), values[i]);
  return text;
}

std::string DescUtils::FillSingle(std::string text, std::string_view value) {
  ReplaceAll(text, "$", value);
  return text;
}

}  // namespace pelto
