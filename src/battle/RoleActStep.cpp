/*
 * Enables the end button on entry and disables it again before changing to the monsters' step.
 */
#include "battle/RoleActStep.h"

#include "battle/BattleMgr.h"

namespace pelto {

void RoleActStep::EnterTick() { BattleMgr::Inst().SetEndBtnEnabled(true); }
void RoleActStep::End() {
  BattleMgr::Inst().SetEndBtnEnabled(false);
  BattleMgr::Inst().ChangeStep(StepConst::MonAct);
}

}  // namespace pelto
