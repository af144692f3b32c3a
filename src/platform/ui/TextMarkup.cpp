/*
 * Splits marked-up text into coloured runs in one pass, with a stack of open colours whose top
 * applies to the current text. Plain text is cut out only when a valid tag or the end is reached.
 */
#include "platform/ui/TextMarkup.h"

namespace pelto::ui {

namespace {
constexpr std::string_view kOpen = "[color=";
constexpr std::string_view kClose = "[/color]";

void Append(std::vector<TextRun>& runs, std::string_view text, const std::vector<Color>& stack) {
  if (text.empty()) return;
  bool has = !stack.empty();
  Color c = has ? stack.back() : Color{};
  // Text that continues in the same colour extends the last run, so neighbouring runs always
  // differ in colour.
  if (!runs.empty() && runs.back().hasColor == has && (!has || runs.back().color == c)) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back({std::string(text), c, has});
}
}  // namespace

std::vector<TextRun> TextMarkup::Parse(const std::string& text) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string_view s = text;
  size_t plainStart = 0, i = 0;
  while (i < s.size()) {
    if (s[i] != '[') {
      ++i;
      continue;
    }
    // With no colour open, a closing tag falls through and stays as text.
    if (s.substr(i, kClose.size()) == kClose && !stack.empty()) {
      Append(runs, s.substr(plainStart, i - plainStart), stack);
      stack.pop_back();
      i += kClose.size();
      plainStart = i;
      continue;
    }
    if (s.substr(i, kOpen.size()) == kOpen) {
      size_t end = s.find(']', i);
      if (end != std::string_view::npos) {
        // In "a[color=#ff0000]b", i is 1 and end is 15, so 15 - 1 - 7 = 7 characters are parsed.
        auto c = Color::Parse(std::string(s.substr(i + kOpen.size(), end - i - kOpen.size())));
        if (c) {
          Append(runs, s.substr(plainStart, i - plainStart), stack);
          stack.push_back(*c);
          i = end + 1;
          plainStart = i;
          continue;
        }
      }
    }
    // plainStart stays put, so the rejected bracket joins the surrounding text.
    ++i;
  }
  Append(runs, s.substr(plainStart), stack);
  return runs;
}

std::string TextMarkup::Strip(const std::string& text) {
  std::string out;
  for (auto& r : Parse(text)) out += r.text;
  return out;
}

}  // namespace pelto::ui
