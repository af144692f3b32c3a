#include "app/AppMain.h"

#include "app/AppConst.h"
#include "app/ModelManager.h"
#include "app/ResourcesManager.h"
#include "audio/SoundManager.h"
#include "battle/GameManager.h"
#include "battle/Outlets.h"
#include "battle/Screens.h"
#include "config/ConfigManager.h"
#include "net/HttpNetManager.h"
#include "net/RankUtils.h"
#include "profile/SaveManager.h"
#include "services/ChannelAnalytics.h"
#include "ui/screens/ViewManager.h"

// The shell's part of the registry: its managers and the start-up that hands
// the rules their screens and outlets.
namespace pelto {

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

HttpNetManager* AppMain::HttpNetMgr() const { return GetManager<HttpNetManager>(ManagerName::HttpNet); }
SoundManager* AppMain::SoundMgr() const { return GetManager<SoundManager>(ManagerName::Sound); }
ResourcesManager* AppMain::ResMgr() const { return GetManager<ResourcesManager>(ManagerName::Resource); }
ModelManager* AppMain::ModelMgr() const { return GetManager<ModelManager>(ManagerName::Model); }
ViewManager* AppMain::ViewMgr() const { return GetManager<ViewManager>(ManagerName::View); }

}  // namespace pelto
