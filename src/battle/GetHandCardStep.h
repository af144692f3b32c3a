#pragma once
#include "battle/BaseStep.h"
#include "battle/StepConst.h"

namespace pelto {

// Queues the round's draw while monsters are left, then ends at once.
class GetHandCardStep : public BaseStep {
 public:
  GetHandCardStep() : BaseStep("抽卡", StepConst::GetHandCard) {}
  void EnterTick() override;
  void End() override;
};

}  // namespace pelto
