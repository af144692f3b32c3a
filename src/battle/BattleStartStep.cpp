/*
 * Opens a layer: entering raises the next-layer tick before the role's own reset, and ending the
 * step moves the battle to RoundStart.
 */
#include "battle/BattleStartStep.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleTick.h"
#include "units/RoleData.h"

namespace pelto {

void BattleStartStep::EnterTick() {
  BattleTick::Tick(BattleTick::Tick_NextLayer, nullptr, TickObj{BattleMgr::Inst().Bdata->BattleLayer});
  if (BattleMgr::Inst().Role) BattleMgr::Inst().Role->OnNextLayer();
}
void BattleStartStep::End() { BattleMgr::Inst().ChangeStep(StepConst::RoundStart); }

}  // namespace pelto
