#include "actions/RoleDeadAction.h"

#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "battle/BattleMgr.h"
#include "battle/BattleTick.h"
#include "battle/GameManager.h"
#include "battle/Screens.h"
#include "items/RoleExData.h"
#include "units/RoleData.h"

namespace pelto {

WorldPtr<RoleDeadAction> RoleDeadAction::Create() {
  if (BattleMgr::Exists() && BattleMgr::Inst().ActMgr) BattleMgr::Inst().ActMgr->ClearActs();
  return Start(MakeWorldPtr<RoleDeadAction>());
}

void RoleDeadAction::Init() {
  Setup("RoleDeadAction", true, 0.25, 0.3);
  Add();
}

void RoleDeadAction::PlayTick() { BaseAction::PlayTick(); }

void RoleDeadAction::Tick() {
  BaseAction::Tick();
  WorldPtr<RoleData> role = BattleMgr::Inst().Role;
  if (!role || !role->Exdata) return;
  if (role->Exdata->RebornCount > 0) {
    role->Exdata->RebornCount -= 1;
    Screens::Request(screen::Reborn{});
    return;
  }
  BattleTick::Tick(BattleTick::Tick_Dead, role);
  if (!role->Attr.IsDead) return;
  if (auto* game = AppMain::Inst().GameMgr()) game->OnDead();
}

}  // namespace pelto
