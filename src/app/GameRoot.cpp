#include "app/GameRoot.h"

#include "app/AppConst.h"
#include "app/AppMain.h"
#include "app/GameLoader.h"
#include "app/GameSettings.h"
#include "app/ResourcesManager.h"
#include "audio/SoundManager.h"
#include "items/RunCalls.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/ui/UIConfig.h"
#include "profile/GameData.h"
#include "services/AdMgr.h"
#include "services/ChannelAnalytics.h"
#include "services/StoreSdkMgr.h"
#include "ui/screens/BaseUIConfig.h"
#include "ui/screens/LangUtils.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
struct StartState {
  bool started = false;
};
bool& StartedFlag() { return WorldLocal<StartState>().started; }

constexpr const char* kDefaultFont = "Droid Sans,Droid Sans Fallback,SimHei,LTHYSZK,Microsoft YaHei";
constexpr int kClickSound = 3;

void SetUIDefaults() {
  GameLoader::Install();
  ui::UIConfig& cfg = ui::UIConfig::Inst();
  cfg.defaultFont = kDefaultFont;
  // The first read of the music table.
  SoundManager::Clip click = AppMain::Inst().SoundMgr()->GetClipById(kClickSound);
  cfg.buttonSound = click ? click->resPath : "";
  cfg.soundPlayer = [](const std::string& url, float scale) {
    // A sound of the music table is the sound manager's decoded clip, not decoded anew each click.
    const std::string sounds = "Sound/";
    SoundManager* sound = AppMain::Inst().SoundMgr();
    ResourcesManager* res = AppMain::Inst().ResMgr();
    auto clip = sound && url.rfind(sounds, 0) == 0 ? sound->Get(url.substr(sounds.size()))
                : res                              ? res->Load(url, 0)
                                                   : nullptr;
    if (clip) platform::Audio::Inst().PlayOneShot(clip, scale * platform::Audio::Inst().ButtonVolumeScale());
  };
  cfg.bringWindowToFrontOnClick = false;
  GameSettings::Load();
}
}  // namespace

bool GameRoot::Started() { return StartedFlag(); }

void GameRoot::OnCreate() {
  if (StartedFlag()) return;
  StartedFlag() = true;
  // 1. The managers, in their fixed order.
  AppMain::Inst().StartUp();
  // 2. Platform SDKs.
  StoreSdkMgr::Inst().Init();
  platform::Device::SetKeepAwake(true);
  ChannelAnalytics::Inst().Init();
  AdMgr::Inst().Init();
  // 3. Frame rate.
  platform::FrameClock::Inst().SetTargetFrameRate(AppConst::GameFrameRate);
  // 4. UI defaults and the language of the texts, then the shared packages
  // and their component classes.
  SetUIDefaults();
  LangUtils::Apply(LangUtils::StartLanguage());
  BaseUIConfig::Init();
  // 5. The saved profile, or a new one; then the main menu.
  GameData::LoaderUser();
  if (auto* main = AppMain::Inst().ViewMgr()->GetView<MainPanel>(ViewName::Main)) main->Show();
  // A tip the load left (a dropped run) goes over the menu.
  if (auto tip = GameData::TakeLoadTip()) RunCalls::ShowTip(*tip);
  // Then the managers' start phase, before the first frame.
  AppMain::Inst().RunStartPhase();
}

}  // namespace pelto
