#pragma once
#include "battle/BaseStep.h"
#include "battle/StepConst.h"

namespace pelto {

// The round counter advances.
class RoundStartStep : public BaseStep {
 public:
  RoundStartStep() : BaseStep("回合开始", StepConst::RoundStart) {}
  void EnterTick() override;
  void End() override;
};

}  // namespace pelto
