#include "ModelTestEnv.h"

#include "DriverRun.h"
#include "app/AppMain.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "battle/BattleMgr.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "profile/GameData.h"

namespace pelto::test {

void ModelTestEnv::Start(const std::string& fixture, const std::string& dataDir, unsigned seed) {
  if (!AppMain::Inst().ConfigMgr()) AppMain::Inst().StartUp();
  platform::DataFolder::Set(dataDir);  // saves go to a folder of this test
  platform::Assets::Inst().SetConfigOverride(Fixture(fixture));
  AppMain::Inst().ConfigMgr()->ResetForTests();
  BattleMgr::Dipose();
  EventCenter::Inst().Clear();
  EventCenter::Inst().SetObserver([this](const std::string& key) { events.push_back(key); });
  platform::Log::SetEcho(false);
  platform::Log::SetCapture(true);
  platform::Log::TakeCaptured();
  RandomUtil::Seed(seed);
  GameData::CreateUser();
  events.clear();
}

void ModelTestEnv::Stop() {
  EventCenter::Inst().SetObserver(nullptr);
  BattleMgr::Dipose();
  GameData::Player().reset();
  GameData::User().reset();
  platform::Log::SetCapture(false);
  platform::Log::SetEcho(true);
}

}  // namespace pelto::test
