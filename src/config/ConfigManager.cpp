/*
 * Applies language changes and resets to the tables through the one list in AllTables(); a table
 * missing from it would keep its old language and records.
 */
#include "config/ConfigManager.h"

#include "platform/Log.h"

namespace pelto {

void ConfigManager::OnCreate() { platform::Log::Info("ConfigManager started"); }

std::vector<ConfigMapBase*> ConfigManager::AllTables() {
  return {&SkillConfig, &LangConfig,     &MonsterConfig,   &BattleConfig, &RoleConfig,    &ElementConfig,
          &EquipConfig, &ItemConfig,     &CardConfig,      &BuffConfig,   &LvSkillConfig, &LevelConfig,
          &BookConfig,  &TreasureConfig, &KillSkillConfig, &GameConfig,   &BoxConfig,     &MusicConfig};
}

// A table not built yet just remembers the language and uses it when built.
void ConfigManager::SetLanguage(TextLang lang) {
  for (ConfigMapBase* t : AllTables()) t->SetLanguage(lang);
}

void ConfigManager::ResetForTests() {
  for (ConfigMapBase* t : AllTables()) t->ResetForTests();
}

}  // namespace pelto
