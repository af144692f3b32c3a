/*
 * Has the round object enter a round on entry; ending leads to the hand-card step.
 */
#include "battle/RoundStartStep.h"

#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"

namespace pelto {

void RoundStartStep::EnterTick() { BattleMgr::Inst().Round->EnterRound(); }
void RoundStartStep::End() { BattleMgr::Inst().ChangeStep(StepConst::GetHandCard); }

}  // namespace pelto
