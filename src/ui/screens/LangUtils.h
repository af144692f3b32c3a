#pragma once
#include "config/TextLang.h"

namespace pelto {

// The language the game's texts are shown in: the tables' texts, the words
// and the packages' texts. Chosen in the settings and kept in the preference
// store; a first start takes the system's preferred locale.
class LangUtils {
 public:
  static constexpr const char* kPrefKey = "Pelto_Language";
  // Where the packages' texts in a language other than English are kept.
  static constexpr const char* kPackageTextsPath = "GameUI/texts-zh";

  // The stored choice, else the one the system's locale asks for.
  static TextLang StartLanguage();
  // Tables and packages give their texts in `lang` from now on; nothing that
  // is built already changes.
  static void Apply(TextLang lang);
  // The settings' choice: stored, applied, and the screens built again in it,
  // the run and the profile untouched. A player still named by the old
  // language's default takes the new one's.
  static void Switch(TextLang lang);
  static TextLang Current();
};

}  // namespace pelto
