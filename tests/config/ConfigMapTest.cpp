#include <gtest/gtest.h>

#include "DriverRun.h"
#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"

namespace pelto::test {
namespace {

TEST(ConfigMapSmoke, ReadsCards) {
  if (!AppMain::Inst().ConfigMgr()) AppMain::Inst().StartUp();
  platform::Assets::Inst().SetConfigOverride(Fixture("config-basic"));
  auto& cfg = *AppMain::Inst().ConfigMgr();
  cfg.ResetForTests();
  ASSERT_EQ(cfg.CardConfig.Count(), 3);
  EXPECT_EQ(cfg.CardConfig.Values()[0].id, 3);
  EXPECT_EQ(cfg.CardConfig.Get(1)->usedtype, 1);
  EXPECT_EQ(cfg.CardConfig.Get(3)->name, "Strike");
  EXPECT_EQ(cfg.CardConfig.Get(9), nullptr);
}

}  // namespace
}  // namespace pelto::test
