/*
 * Declares the step that closes a round and leads back to RoundStart.
 */
#pragma once
#include "battle/BaseStep.h"
#include "battle/StepConst.h"

namespace pelto {

// Tick_RoundEnd.
class RoundEndStep : public BaseStep {
 public:
  RoundEndStep() : BaseStep("回合结束", StepConst::RoundEnd) {}
  void EnterTick() override;
  void End() override;
};

}  // namespace pelto
