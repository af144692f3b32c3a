#include "battle/GameManager.h"

#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveManager.h"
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

void GameManager::ClearBattle() {
  if (auto* views = AppMain::Inst().ViewMgr(); views && views->HasView("Battle")) views->DisposeView("Battle");
  BattleMgr::Dipose();
}

void GameManager::OverClear() {
  ClearBattle();
  if (!GameData::Player) return;
  GameData::Player->ClearRole();
  // Saved at once: a finished run must not come back at the next start.
  if (auto* save = AppMain::Inst().SaveMgr()) save->SaveUser();
}

}  // namespace pelto
