#include "config/ConfigManager.h"

#include <stdexcept>

#include "app/AppMain.h"
#include "platform/Log.h"

namespace pelto {

void ConfigManager::OnCreate() { platform::Log::Info("ConfigManager started"); }

std::vector<ConfigMapBase*> ConfigManager::AllTables() {
  return {&SkillConfig,   &LangConfig,     &MonsterConfig, &BattleConfig,  &RoleConfig,      &ElementConfig,
          &EquipConfig,   &ItemConfig,     &CardConfig,    &BuffConfig,    &LvSkillConfig,   &LevelConfig,
          &BookConfig,    &TreasureConfig, &KillSkillConfig, &GameConfig,  &BoxConfig,       &MusicConfig};
}

void ConfigManager::ResetForTests() {
  for (ConfigMapBase* t : AllTables()) t->ResetForTests();
}

ConfigManager& ConfigManager::Registered() {
  ConfigManager* m = AppMain::Inst().ConfigMgr();
  if (!m) throw std::logic_error("ConfigManager is not registered: AppMain::StartUp has not run");
  return *m;
}

}  // namespace pelto
