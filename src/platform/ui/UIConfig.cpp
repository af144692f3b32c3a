/*
 * Holds one set of toolkit settings for the process, and for each world a text map that SetTexts
 * replaces whole.
 */
#include "platform/ui/UIConfig.h"

#include "platform/GameWorld.h"

namespace pelto::ui {

namespace {
struct PackageTexts {
  std::map<std::string, std::string> byEnglish;
};
}  // namespace

UIConfig& UIConfig::Inst() {
  static UIConfig config;
  return config;
}

void UIConfig::SetTexts(std::map<std::string, std::string> texts) {
  platform::WorldLocal<PackageTexts>().byEnglish = std::move(texts);
}

// A miss returns `text` itself by reference, so the caller's string must outlive the result.
const std::string& UIConfig::Translate(const std::string& text) {
  const auto& texts = platform::WorldLocal<PackageTexts>().byEnglish;
  auto it = texts.find(text);
  return it == texts.end() ? text : it->second;
}

}  // namespace pelto::ui
