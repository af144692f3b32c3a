/*
 * Fetches a word from the language table and fills it: both formatters start from Get, so a
 * missing id yields an empty text whatever values are passed.
 */
#include "config/LangTemp.h"

#include "config/ConfigManager.h"
#include "config/DescUtils.h"

namespace pelto {

std::string LangTemp::Get(int id) {
  const LangTemp* t = ConfigManager::Registered().LangConfig.Get(id);
  return t ? t->word : std::string();
}

std::string LangTemp::Format(int id, const std::string& value) { return DescUtils::FillSingle(Get(id), value); }

std::string LangTemp::Format(int id, int value) { return Format(id, std::to_string(value)); }

std::string LangTemp::FormatNumbered(int id, const std::vector<std::string>& values) {
  return DescUtils::FillPlain(Get(id), values);
}

}  // namespace pelto
