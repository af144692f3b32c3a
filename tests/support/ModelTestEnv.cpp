/*
 * Builds and drops the world a model test runs in. Start makes the world current first, then sets
 * tables and data folder before the start-up routine runs, and seeds the random source before the
 * profile is created.
 */
#include "ModelTestEnv.h"

#include "DriverRun.h"
#include "app/AppMain.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "profile/GameData.h"

namespace pelto::test {

void ModelTestEnv::Start(const std::string& fixture, const std::string& dataDir, unsigned seed, StartUp startUp) {
  world_.reset();  // a second Start begins anew
  world_ = std::make_unique<FreshWorld>();
  platform::Assets::Inst().SetConfigOverride(Fixture(fixture));
  platform::DataFolder::Set(dataDir);  // saves and preferences go to a folder of this test
  (AppMain::Inst().*startUp)();
  EventCenter::Inst().SetObserver([this](const std::string& key) { events.push_back(key); });
  platform::Log::SetEcho(false);
  platform::Log::SetCapture(true);
  RandomUtil::Seed(seed);
  GameData::CreateUser();
  // Drops the events raised by start-up and profile creation, so a test sees just its own.
  events.clear();
}

void ModelTestEnv::Stop() {
  world_.reset();
  platform::Log::SetEcho(true);
}

}  // namespace pelto::test
