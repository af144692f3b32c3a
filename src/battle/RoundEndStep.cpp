/*
 * Fires the round-end tick with a null unit on entry; ending leads to the next round's start.
 */
#include "battle/RoundEndStep.h"

#include "battle/BattleMgr.h"
#include "battle/BattleTick.h"

namespace pelto {

void RoundEndStep::EnterTick() { BattleTick::Tick(BattleTick::Tick_RoundEnd, nullptr); }
void RoundEndStep::End() { BattleMgr::Inst().ChangeStep(StepConst::RoundStart); }

}  // namespace pelto
