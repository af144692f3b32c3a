/*
 * Carries a run from battle to battle: continuing a save, leaving for the main menu, going on a
 * layer, and settling a death or the end of the game. The shared state is the saved player and the
 * current battle manager, which the calls check before relying on them. SaveAndQuit and NextLayer
 * close the battle through the game manager where there is one and otherwise dispose the battle
 * manager directly. After a death, DeclineReborn and Revive both resume the waiting steps through
 * GoOn if the role lives.
 */
#include "battle/RunFlow.h"

#include <memory>

#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleTick.h"
#include "battle/GameManager.h"
#include "battle/LayerSnapshot.h"
#include "battle/Outlets.h"
#include "battle/Screens.h"
#include "items/RunCalls.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/RunHistory.h"
#include "profile/RunRecord.h"
#include "profile/SaveManager.h"
#include "units/RoleData.h"
#include "units/RoleUtils.h"

namespace pelto {

bool RunFlow::ContinueRun() {
  auto& player = GameData::Player();
  if (!player || !player->Role) {
    platform::Log::Error("continue: no run is saved");
    return false;
  }
  if (!LayerSnapshot::Continue(*player)) {
    // Built anew, the layer is not the one the recording played on.
    if (RunRecord* r = RunRecorder::Current()) r->seed = -1;
    auto bdata = MakeWorldPtr<BattleData>();
    bdata->Create(player->Role->GameLayer, player->Role->GameLevel);
    BattleMgr::Inst().EnterBattle(bdata);
  }
  Screens::Hide<screen::Main>();
  return true;
}

bool RunFlow::SaveAndQuit() {
  if (!BattleMgr::Exists() || !GameData::Player() || !GameData::Player()->Role) {
    platform::Log::Error("save and quit: no battle in progress");
    return false;
  }
  // Saved before the battle is closed, because the snapshot of the layer is taken from the running
  // battle.
  if (auto* save = AppMain::Inst().SaveMgr()) save->SaveUser();
  if (auto* game = AppMain::Inst().GameMgr()) game->ClearBattle();
  else BattleMgr::Dipose();
  Screens::Request(screen::Main{});
  return true;
}

// With treasures offered and none taken, the first press returns false and the second true. The
// flag is never reset, so warning again takes a new gate.
bool RunFlow::NextGate::Press(bool treasuresOffered, bool treasureTaken) {
  if (treasuresOffered && !treasureTaken && !warned) {
    warned = true;
    RunCalls::ShowTip(kSkipTreasureTip);
    return false;
  }
  return true;
}

bool RunFlow::NextLayer() {
  WorldPtr<BattleData> done = BattleMgr::Exists() ? BattleMgr::Inst().Bdata : nullptr;
  if (!done || !GameData::Player() || !GameData::Player()->Role) {
    platform::Log::Error("next layer: no battle in progress");
    return false;
  }
  // The reward is paid only now, when the player goes on.
  RoleUtils::AddGold(done->RewardGold(), false);
  // The next battle's numbers come from the finished one, so layer 3 leads to layer 4 at an
  // unchanged level.
  auto next = MakeWorldPtr<BattleData>();
  next->Create(done->BattleLayer + 1, done->BattleLevel);
  if (auto* game = AppMain::Inst().GameMgr()) game->ClearBattle();
  else BattleMgr::Dipose();
  BattleMgr::Inst().EnterBattle(next);
  Screens::Dispose<screen::LayerEnd>();  // rebuilt for the next layer's offer
  return true;
}

namespace {
// Null stands for three cases alike: no battle, no role, or a role still alive.
WorldPtr<RoleData> DeadRole() {
  if (!BattleMgr::Exists()) return nullptr;
  WorldPtr<RoleData> role = BattleMgr::Inst().Role;
  return role && role->Attr.IsDead ? role : nullptr;
}

// The steps waited on the dead role; alive again, they go on once nothing
// is left to play.
void GoOn() {
  if (auto& acts = BattleMgr::Inst().ActMgr) acts->CheckOver();
}

// The history lies beside the save: a world that saves nothing (the
// simulator's, many runs a second on several threads) keeps no history.
void RecordRun(bool won) {
  if (RunCalls::Saves()) RunHistory::RecordCurrentRun(won);
}
}  // namespace

void RunFlow::DeclineReborn() {
  RunRecorder::Note(MoveOf(SimMove::Kind::Decline));
  Screens::Hide<screen::Reborn>();
  WorldPtr<RoleData> role = BattleMgr::Exists() ? BattleMgr::Inst().Role : nullptr;
  if (!role) {
    platform::Log::Error("rebirth declined outside a battle");
    return;
  }
  BattleTick::Tick(BattleTick::Tick_Dead, role);
  // The tick just run may have brought the role back, so the flag is read again before the death
  // is made final.
  if (!role->Attr.IsDead) return GoOn();
  if (auto* game = AppMain::Inst().GameMgr()) game->OnDead();
}

bool RunFlow::Revive() {
  WorldPtr<RoleData> role = DeadRole();
  if (!role) {
    platform::Log::Error("revive: no dead role in a battle");
    return false;
  }
  // Noted only once a dead role is found, so a refused call leaves no move in the recording.
  RunRecorder::Note(MoveOf(SimMove::Kind::Revive));
  role->Attr.Reborn();
  Screens::Hide<screen::Reborn>();
  GoOn();
  return true;
}

void RunFlow::RebornAdClosed(int tipWord) {
  if (!DeadRole()) return;
  Screens::Request(screen::Reborn{});
  RunCalls::ShowTip(tipWord);  // over the offer, so it is read
}

// The report and the history entry come first, while the run they describe has not yet been
// cleared by OverClear.
void RunFlow::ConfirmDead() {
  Outlets::Rank().ReportRun();
  RecordRun(false);
  Screens::Hide<screen::Dead>();
  if (auto* game = AppMain::Inst().GameMgr()) game->OverClear();
  Screens::Request(screen::Main{});
}

void RunFlow::ConfirmGameEnd() {
  Outlets::Rank().ReportRun();
  RecordRun(true);
  auto* game = AppMain::Inst().GameMgr();
  if (game) game->ClearBattle();
  Screens::Hide<screen::GameEnd>();
  if (game) game->OverClear();
  Screens::Request(screen::Main{});
}

}  // namespace pelto
