/*
 * Queues the draw as an action, so the step can end without waiting for it, and then passes to
 * RoleAct.
 */
#include "battle/GetHandCardStep.h"

#include "actions/RoleGetCardAction.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"

namespace pelto {

void GetHandCardStep::EnterTick() {
  if (!BattleMgr::Inst().Bdata->MonList.empty()) RoleGetCardAction::Create();
  ActionEnd();
}
void GetHandCardStep::End() { BattleMgr::Inst().ChangeStep(StepConst::RoleAct); }

}  // namespace pelto
