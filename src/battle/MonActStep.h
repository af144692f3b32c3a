#pragma once
#include "battle/BaseStep.h"
#include "battle/StepConst.h"

namespace pelto {

// The ready monsters attack one after another.
class MonActStep : public BaseStep {
 public:
  MonActStep() : BaseStep("怪物行动", StepConst::MonAct) {}
  void EnterTick() override;
  void End() override;
};

}  // namespace pelto
