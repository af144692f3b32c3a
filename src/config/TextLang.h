#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pelto {

// The languages the tables' texts come in. English is the tables' own key
// ("name"); every other language reads the same key with its suffix
// ("name_zh"), falling back to the English text where a row has none.
enum class TextLang { En = 0, Zh = 1 };

struct TextLangUtils {
  static constexpr int Count = 2;
  static int Index(TextLang lang) { return static_cast<int>(lang); }
  static TextLang At(int index) { return static_cast<TextLang>(index); }
  // "en", "zh": how the choice is stored.
  static const char* Code(TextLang lang);
  static std::optional<TextLang> FromCode(std::string_view code);
  // The key suffix of a language's texts ("" for English).
  static const char* Suffix(TextLang lang);
  // The language a locale name asks for ("zh_CN.UTF-8", "zh_TW" -> Chinese;
  // anything else, "C" and "" included -> English).
  static TextLang FromLocale(std::string_view locale);
};

}  // namespace pelto
