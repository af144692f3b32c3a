#include "app/AppMain.h"

#include <stdexcept>

#include "app/AppConst.h"
#include "battle/GameManager.h"
#include "config/ConfigManager.h"
#include "platform/DataFolder.h"
#include "platform/GameWorld.h"
#include "profile/SaveManager.h"

// The registry and the rules' managers; the shell's start-up and its managers
// are in AppStartUp.cpp, so the rules link without the screens.
namespace pelto {

std::string AppConst::SavePath() { return platform::DataFolder::Path() + "/Save"; }

void AppMain::StartRules() {
  AddManager<SaveManager>(ManagerName::Save);
  AddManager<ConfigManager>(ManagerName::Config);
  AddManager<GameManager>(ManagerName::Game);
}

void AppMain::RunStartPhase() {
  for (auto& [name, m] : managers_) m->OnStart();
}

SaveManager* AppMain::SaveMgr() const { return Cached(save_, saveMissed_, ManagerName::Save); }
ConfigManager* AppMain::FindConfigMgr() const { return Cached(config_, configMissed_, ManagerName::Config); }
GameManager* AppMain::GameMgr() const { return Cached(game_, gameMissed_, ManagerName::Game); }

void ConfigManager::NotRegistered() {
  throw std::logic_error("ConfigManager is not registered: AppMain::StartUp or StartRules has not run");
}

}  // namespace pelto
