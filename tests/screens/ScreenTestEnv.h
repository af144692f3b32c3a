#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "app/AppMain.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Timers.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"
#include "ui/screens/ViewManager.h"

namespace pelto::test {

// A world of its own (fresh managers, clock and timers), an empty UI root,
// no packages or bindings, a fresh data folder and the log captured. Assets
// are the shipped ones unless a test points the root at a fixture.
class ScreenTest : public ::testing::Test {
  FreshWorld world_;

 protected:
  void SetUp() override {
    savedRoot_ = platform::Assets::Inst().Root();
    platform::DataFolder::Set(data_.Path());
    ResetToolkit();
    AppMain::Inst().StartUp();
    AppMain::Inst().RunStartPhase();
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
    platform::Log::TakeCaptured();
  }
  void TearDown() override {
    ResetToolkit();
    platform::Assets::Inst().SetRoot(savedRoot_);
  }
  // The toolkit's root, packages and bindings are the process's one UI.
  static void ResetToolkit() {
    ui::GRoot::Inst().Reset();
    ui::UIPackage::RemoveAllPackages();
    ui::UIObjectFactory::Clear();
  }
  static void UseFixtureAssets(const std::string& name) { platform::Assets::Inst().SetRoot(Fixture(name)); }
  static ViewManager& Views() { return *AppMain::Inst().ViewMgr(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::FrameClock::Inst().Step();
  }
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (auto& l : platform::Log::TakeCaptured())
      if (l.level == platform::Log::Level::Error) out.push_back(l.text);
    return out;
  }

 private:
  TempDir data_;
  std::string savedRoot_;
};

}  // namespace pelto::test
