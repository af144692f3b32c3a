#include "app/AppMain.h"

#include <stdexcept>

#include "app/AppConst.h"
#include "app/ModelManager.h"
#include "app/ResourcesManager.h"
#include "audio/SoundManager.h"
#include "battle/Outlets.h"
#include "battle/Screens.h"
#include "battle/GameManager.h"
#include "config/ConfigManager.h"
#include "net/HttpNetManager.h"
#include "net/RankUtils.h"
#include "platform/DataFolder.h"
#include "platform/GameWorld.h"
#include "profile/SaveManager.h"
#include "services/ChannelAnalytics.h"
#include "ui/screens/ViewManager.h"

namespace pelto {

std::string AppConst::SavePath() { return platform::DataFolder::Path() + "/Save"; }

AppMain& AppMain::Inst() { return WorldLocal<AppMain>(); }

void AppMain::StartUp() {
  AddManager<SaveManager>(ManagerName::Save);
  AddManager<HttpNetManager>(ManagerName::HttpNet);
  AddManager<SoundManager>(ManagerName::Sound);
  AddManager<ResourcesManager>(ManagerName::Resource);
  AddManager<ModelManager>(ManagerName::Model);
  AddManager<ViewManager>(ManagerName::View);
  AddManager<ConfigManager>(ManagerName::Config);
  AddManager<GameManager>(ManagerName::Game);
  Screens::Register(ViewMgr());
  Outlets::SetSound(SoundMgr());
  Outlets::SetAnalytics(&ChannelAnalytics::Inst());
  Outlets::SetRank(&RankUtils::Outlet());
}

void AppMain::RunStartPhase() {
  for (auto& [name, m] : managers_) m->OnStart();
}

SaveManager* AppMain::SaveMgr() const { return GetManager<SaveManager>(ManagerName::Save); }
HttpNetManager* AppMain::HttpNetMgr() const { return GetManager<HttpNetManager>(ManagerName::HttpNet); }
SoundManager* AppMain::SoundMgr() const { return GetManager<SoundManager>(ManagerName::Sound); }
ResourcesManager* AppMain::ResMgr() const { return GetManager<ResourcesManager>(ManagerName::Resource); }
ModelManager* AppMain::ModelMgr() const { return GetManager<ModelManager>(ManagerName::Model); }
ViewManager* AppMain::ViewMgr() const { return GetManager<ViewManager>(ManagerName::View); }
ConfigManager* AppMain::ConfigMgr() const { return GetManager<ConfigManager>(ManagerName::Config); }
GameManager* AppMain::GameMgr() const { return GetManager<GameManager>(ManagerName::Game); }

ConfigManager& ConfigManager::Registered() {
  ConfigManager* m = AppMain::Inst().ConfigMgr();
  if (!m) throw std::logic_error("ConfigManager is not registered: AppMain::StartUp has not run");
  return *m;
}

}  // namespace pelto
