#include "actions/RoleEndRoundAction.h"

#include "actions/UnitHitAction.h"
#include "battle/BaseStep.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "items/RoleExUtils.h"
#include "platform/WorldSpare.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/RoleData.h"

namespace pelto {

WorldPtr<RoleEndRoundAction> RoleEndRoundAction::Create() { return Start(WorldSpare<RoleEndRoundAction>::Make()); }

void RoleEndRoundAction::Init() {
  Setup("RoleEndRoundAction", true, 0.1, 0.5);
  Add();
}

void RoleEndRoundAction::PlayTick() { BaseAction::PlayTick(); }

void RoleEndRoundAction::Tick() {
  BaseAction::Tick();
  BattleMgr& b = BattleMgr::Inst();
  int cost = b.Round ? b.Round->EndHpNum() : 0;
  if (cost != 0 && b.Role)
    UnitHitAction::Create(b.Role, DmgUtil::GetDmg(nullptr, -cost, DmgConst::Type_phy, DmgConst::Effect_Normal, false));
  RoleExUtils::RemoveAllHandCards(false);
  if (b.BStep) b.BStep->End();
}

}  // namespace pelto
