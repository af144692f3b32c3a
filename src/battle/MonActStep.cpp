/*
 * Ends at once when the round's UnActList is empty, otherwise hands over to the round's MonAct.
 */
#include "battle/MonActStep.h"

#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"

namespace pelto {

void MonActStep::EnterTick() {
  if (BattleMgr::Inst().Round->UnActList.empty()) {
    End();
    return;
  }
  BattleMgr::Inst().Round->MonAct();
}
void MonActStep::End() { BattleMgr::Inst().ChangeStep(StepConst::RoundEnd); }

}  // namespace pelto
