/*
 * Starts the local compliance kit with the client id from the preferences and the limits held as
 * members, and enters the game on a successful login.
 */
#include "services/StoreSdkMgr.h"

#include "platform/ComplianceKit.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace pelto {

StoreSdkMgr& StoreSdkMgr::Inst() { return WorldLocal<StoreSdkMgr>(); }

void StoreSdkMgr::Init() {
  gameIdentifier = platform::Prefs::Inst().GetString(kClientIdKey, kDefaultClientId);
  platform::ComplianceKit& kit = platform::LocalComplianceKit::Inst();
  auto onResult = [&kit](int code, const std::string&) {
    // Other result codes are ignored without a log line.
    if (code != platform::ComplianceKit::kLoginSuccess) return;
    kit.EnterGame();
    platform::Log::Info("玩家登录后判断当前玩家可以进行游戏");
  };
  kit.Init({gameIdentifier, useTimeLimit, usePaymentLimit, showSwitchAccount}, onResult, [](const std::string&) {});
}

}  // namespace pelto
