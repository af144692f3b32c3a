#include "app/GameRoot.h"

#include "app/AppConst.h"
#include "app/AppMain.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "profile/GameData.h"
#include "services/AdMgr.h"
#include "services/ChannelAnalytics.h"
#include "services/StoreSdkMgr.h"

namespace pelto {
namespace {
bool started = false;
}

bool GameRoot::Started() { return started; }

void GameRoot::OnCreate() {
  if (started) return;
  started = true;
  // 1. The managers, in their fixed order.
  AppMain::Inst().StartUp();
  // 2. Platform SDKs.
  StoreSdkMgr::Inst().Init();
  platform::Device::SetKeepAwake(true);
  ChannelAnalytics::Init();
  AdMgr::Inst().Init();
  // 3. Frame rate.
  platform::FrameClock::Inst().SetTargetFrameRate(AppConst::GameFrameRate);
  // 4. UI defaults arrive with the UI toolkit.
  // 5. The saved profile, or a new one; the main menu arrives with the screens.
  GameData::LoaderUser();
  // Then the managers' start phase, before the first frame.
  AppMain::Inst().RunStartPhase();
}

}  // namespace pelto
