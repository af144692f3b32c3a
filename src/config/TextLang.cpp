/*
 * Maps a text language to its stored code and key suffix, and reads it back from a code or a
 * locale name.
 */
#include "config/TextLang.h"

namespace pelto {

const char* TextLangUtils::Code(TextLang lang) { return lang == TextLang::Zh ? "zh" : "en"; }

std::optional<TextLang> TextLangUtils::FromCode(std::string_view code) {
  if (code == "en") return TextLang::En;
  if (code == "zh") return TextLang::Zh;
  return std::nullopt;
}

const char* TextLangUtils::Suffix(TextLang lang) { return lang == TextLang::Zh ? "_zh" : ""; }

TextLang TextLangUtils::FromLocale(std::string_view locale) {
  // Taking two characters of a shorter name is valid, so "" simply compares unequal.
  return locale.substr(0, 2) == "zh" ? TextLang::Zh : TextLang::En;
}

}  // namespace pelto
