/*
 * Ends a run in stages: death is reported and shown first, while the clearing calls take down the
 * battle and then the run in the profile.
 */
#include "battle/GameManager.h"

#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/Outlets.h"
#include "battle/Screens.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveManager.h"

namespace pelto {

void GameManager::OnCreate() { platform::Log::Info("GameManager started"); }

void GameManager::OnDead() {
  // Only the report needs a layer; the death screen is requested either way.
  if (BattleMgr::Exists() && BattleMgr::Inst().Bdata) {
    auto& b = *BattleMgr::Inst().Bdata;
    Outlets::Analytics().FailedBattle(b.BattleLevel, b.BattleLayer);
  }
  Screens::Request(screen::Dead{});
}

void GameManager::ClearBattle() {
  // Views go first, while the manager still exists.
  Screens::DisposeBattleViews();
  BattleMgr::Dipose();
}

void GameManager::OverClear() {
  ClearBattle();
  // Without a player the battle is still cleared, but nothing is saved.
  if (!GameData::Player()) return;
  GameData::Player()->ClearRole();
  // Saved at once: a finished run must not come back at the next start.
  if (auto* save = AppMain::Inst().SaveMgr()) save->SaveUser();
}

}  // namespace pelto
