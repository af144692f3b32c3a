// The start-up builds every screen once to check its bindings without
// decoding a picture for it; only what the main menu shows, and the role
// selection it leads to, is decoded, ahead of the first frame, on a loader
// thread.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "app/GameRoot.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PictureCache.h"

namespace pelto {
namespace {
using namespace std::chrono_literals;

class StartUpPictures : public testing::Test {
  test::FreshWorld world_;
  test::TempDir data_;

 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::DataFolder::Set(data_.Path());
    platform::PictureCache::Inst().SetDecoder(
        [this](const std::string& file) -> std::shared_ptr<void> {
          std::lock_guard lock(mu_);
          decoded_.insert(file.substr(file.find("/assets/") + 8));
          return std::make_shared<int>(0);
        },
        1);
  }
  void TearDown() override { platform::PictureCache::Inst().SetDecoder(nullptr, 0); }
  std::set<std::string> Decoded() {
    for (int i = 0; i < 200 && platform::PictureCache::Inst().Pending() > 0; ++i) {
      platform::PictureCache::Inst().TakeDecoded();
      std::this_thread::sleep_for(5ms);
    }
    std::lock_guard lock(mu_);
    return decoded_;
  }
  std::mutex mu_;
  std::set<std::string> decoded_;
};

TEST_F(StartUpPictures, OnlyTheMenusAndTheNextScreensPicturesAreDecoded) {
  GameRoot::OnCreate();
  std::set<std::string> decoded = Decoded();
  EXPECT_TRUE(decoded.contains("Image/UI/menu_bg.png"));
  EXPECT_TRUE(decoded.contains("Image/UI/panel_tall.png"));  // the role selection's
  // Pictures of screens the check built but nobody shows, nor comes to next.
  for (const char* other : {"Image/UI/background.png", "Image/UI/panel_end.png", "Image/UI/panel_set.png"})
    EXPECT_FALSE(decoded.contains(other)) << other;
  // Every one decoded is a picture those two screens or the shared components name.
  std::set<std::string> theirs;
  std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& j) {
    if (j.is_string() && j.get<std::string>().rfind("Image/", 0) == 0) theirs.insert(j.get<std::string>() + ".png");
    if (j.is_structured())
      for (const auto& v : j) collect(v);
  };
  for (const char* pkg : {"Main", "RoleSelect", "Base"}) {
    std::ifstream in(std::string(platform::Assets::DefaultRoot()) + "/GameUI/" + pkg + ".json");
    collect(nlohmann::json::parse(in));
  }
  for (const std::string& d : decoded) EXPECT_TRUE(theirs.contains(d)) << d;
}

}  // namespace
}  // namespace pelto
