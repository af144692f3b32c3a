#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace pelto::test {

// Tables come from one fixture folder only: the asset root is an empty folder,
// so nothing falls back to the shipped tables. Every test starts in a world of
// its own: no table built and an empty log.
class TableTest : public ::testing::Test {
  FreshWorld world_;

 protected:
  void SetUp() override {
    AppMain::Inst().StartRules();
    auto& assets = platform::Assets::Inst();
    savedRoot_ = assets.Root();
    savedOverride_ = assets.ConfigOverride();
    assets.SetRoot(emptyRoot_.Path());
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
  }
  void TearDown() override {
    platform::Assets::Inst().SetRoot(savedRoot_);
    platform::Assets::Inst().SetConfigOverride(savedOverride_);
  }

  static void UseTables(const std::string& fixture) { platform::Assets::Inst().SetConfigOverride(Fixture(fixture)); }
  static ConfigManager& Cfg() { return *AppMain::Inst().ConfigMgr(); }
  static std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    for (auto& l : platform::Log::TakeCaptured())
      if (l.level == platform::Log::Level::Error) lines.push_back(l.text);
    return lines;
  }

 private:
  TempDir emptyRoot_;
  std::string savedRoot_, savedOverride_;
};

}  // namespace pelto::test
