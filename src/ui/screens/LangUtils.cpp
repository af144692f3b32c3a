/*
 * Chooses, applies and switches the language of the game's texts. StartLanguage only works out
 * which language to use; Apply hands the package texts to the UI and sets the language of the
 * tables; Switch does the same for a running game, then stores the choice and rebuilds what is
 * already on screen.
 */
#include "ui/screens/LangUtils.h"

#include <nlohmann/json.hpp>

#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/ui/UIConfig.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveManager.h"
#include "ui/screens/ViewManager.h"
#include "ui/tips/GuideItem.h"

namespace pelto {
namespace {

// The packages' texts by their English text, for a language other than English.
std::map<std::string, std::string> PackageTexts(TextLang lang) {
  if (lang == TextLang::En) return {};
  auto text = platform::Assets::Inst().ReadText(LangUtils::kPackageTextsPath);
  if (!text) throw platform::ContentError(std::string(LangUtils::kPackageTextsPath) + ": file not found");
  // With exceptions turned off, malformed JSON gives a discarded value, which is not an object, so
  // it ends in the same ContentError as a file of the wrong shape.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object())
    throw platform::ContentError(std::string(LangUtils::kPackageTextsPath) + ": expected an object of texts");
  std::map<std::string, std::string> out;
  for (auto& [english, translated] : doc.items()) {
    if (!translated.is_string())
      throw platform::ContentError(std::string(LangUtils::kPackageTextsPath) + ": text \"" + english +
                                   "\" is not a string");
    out[english] = translated.get<std::string>();
  }
  return out;
}

}  // namespace

TextLang LangUtils::StartLanguage() {
  SaveManager* saves = AppMain::Inst().SaveMgr();
  // A stored code that FromCode does not recognise counts as no choice, and the locale decides.
  if (saves)
    if (auto chosen = TextLangUtils::FromCode(saves->GetString(kPrefKey))) return *chosen;
  return TextLangUtils::FromLocale(platform::Device::PreferredLocale());
}

void LangUtils::Apply(TextLang lang) {
  // The texts are read in full before anything is set, so a missing or broken file throws while
  // packages and tables both still have the old language.
  ui::UIConfig::SetTexts(PackageTexts(lang));
  ConfigManager::Registered().SetLanguage(lang);
}

TextLang LangUtils::Current() { return ConfigManager::Registered().Language(); }

void LangUtils::Switch(TextLang lang) {
  if (lang == Current()) return;
  platform::Log::Info(std::string("language ") + TextLangUtils::Code(lang));
  // Taken before Apply, so that it is the old language's default name the player's name is
  // compared with below.
  const std::string oldDefault = PlayerInfo::DefaultName();
  Apply(lang);
  if (SaveManager* saves = AppMain::Inst().SaveMgr()) saves->SetString(kPrefKey, TextLangUtils::Code(lang));
  if (auto& player = GameData::Player(); player && player->PlayerName() == oldDefault)
    player->SetPlayerName(PlayerInfo::DefaultName());
  // The rebuild follows the new texts and the renamed player, so the screens are built with both.
  if (ViewManager* views = AppMain::Inst().ViewMgr()) views->RebuildViews();
  GuideItem::RebuildAll();
}

}  // namespace pelto
