// The store's compliance kit at start-up: the client id from the preferences
// and the three switches reach the kit, and its answer 500 enters the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "platform/ComplianceKit.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "services/StoreSdkMgr.h"

namespace pelto::test {
namespace {

// TakeCaptured empties the capture, so a second call sees only the lines logged since the first;
// each test therefore asks once.
bool Logged(const std::string& text) {
  auto lines = platform::Log::TakeCaptured();
  return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.text == text; });
}

class StoreSdkTest : public ::testing::Test {
 protected:
  // Capture has to be on before Init runs, since Logged finds nothing that was written earlier.
  void SetUp() override {
    platform::DataFolder::Set(data.Path());
    platform::Log::SetCapture(true);
  }
  FreshWorld world;
  TempDir data;
};

// The id must be in the preferences before Init, which passes it on to the kit. The log line at
// the end shows that the kit's answer came back, not only that the start was made.
TEST_F(StoreSdkTest, TheKitStartsWithThePreferredClientIdAndItsAnswerEntersTheGame) {
  platform::Prefs::Inst().SetString(StoreSdkMgr::kClientIdKey, "ABCDEFGHIJ12345678");
  StoreSdkMgr::Inst().Init();
  const auto& kit = platform::LocalComplianceKit::Inst();
  EXPECT_EQ(kit.Started().clientId, "ABCDEFGHIJ12345678");
  EXPECT_TRUE(kit.Started().useTimeLimit);
  EXPECT_TRUE(kit.Started().usePaymentLimit);
  EXPECT_FALSE(kit.Started().showSwitchAccount);
  EXPECT_TRUE(kit.Entered());
  EXPECT_TRUE(Logged("玩家登录后判断当前玩家可以进行游戏"));
}

// The key is present here, unlike in the next test: a stored value without an id keeps the default
// from stepping in.
TEST_F(StoreSdkTest, WithoutAClientIdTheKitAnswersAnErrorAndTheGameIsNotEntered) {
  platform::Prefs::Inst().SetString(StoreSdkMgr::kClientIdKey, "");
  StoreSdkMgr::Inst().Init();
  EXPECT_FALSE(platform::LocalComplianceKit::Inst().Entered());
  EXPECT_FALSE(Logged("玩家登录后判断当前玩家可以进行游戏"));
}

TEST_F(StoreSdkTest, TheDefaultClientIdServesWhenNoneIsSet) {
  StoreSdkMgr::Inst().Init();
  EXPECT_EQ(platform::LocalComplianceKit::Inst().Started().clientId, StoreSdkMgr::kDefaultClientId);
  EXPECT_TRUE(platform::LocalComplianceKit::Inst().Entered());
}

}  // namespace
}  // namespace pelto::test
