#pragma once
#include "battle/BaseStep.h"
#include "battle/StepConst.h"

namespace pelto {

// Tick_NextLayer, then the role's per-layer reset.
class BattleStartStep : public BaseStep {
 public:
  BattleStartStep() : BaseStep("战斗开始", StepConst::BattleStart) {}
  void EnterTick() override;
  void End() override;
};

}  // namespace pelto
