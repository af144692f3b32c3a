#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreshWorld.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Timers.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"

namespace pelto::ui::test {

// A clean toolkit for each test: a world of its own (frame clock at 0, no
// timers or tweens), an empty root, no packages or bindings, and the log
// captured.
class UiTest : public ::testing::Test {
  pelto::test::FreshWorld world_;

 protected:
  void SetUp() override {
    GRoot::Inst().Reset();
    UIPackage::RemoveAllPackages();
    UIObjectFactory::Clear();
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
    platform::Log::TakeCaptured();
  }
  void TearDown() override {
    GRoot::Inst().Reset();
    UIPackage::RemoveAllPackages();
    UIObjectFactory::Clear();
    platform::Log::SetCapture(false);
    platform::Log::SetEcho(true);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::FrameClock::Inst().Step();
  }
  // Error lines written since the last call.
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (auto& l : platform::Log::TakeCaptured())
      if (l.level == platform::Log::Level::Error) out.push_back(l.text);
    return out;
  }
};

}  // namespace pelto::ui::test
