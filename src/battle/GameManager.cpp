#include "battle/GameManager.h"

#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "platform/Log.h"
#include "services/ChannelAnalytics.h"
#include "ui/screens/ViewManager.h"

namespace pelto {

void GameManager::OnCreate() { platform::Log::Info("GameManager started"); }

void GameManager::OnDead() {
  if (BattleMgr::Exists() && BattleMgr::Inst().Bdata) {
    auto& b = *BattleMgr::Inst().Bdata;
    ChannelAnalytics::FailedBattle(b.BattleLevel, b.BattleLayer);
  }
  if (auto* views = AppMain::Inst().ViewMgr()) views->ShowView("Dead");
}

}  // namespace pelto
