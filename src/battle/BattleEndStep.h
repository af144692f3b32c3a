#pragma once
#include "battle/BaseStep.h"
#include "battle/StepConst.h"

namespace pelto {

// The layer is won: the card and treasure offer.
class BattleEndStep : public BaseStep {
 public:
  BattleEndStep() : BaseStep("战斗结束", StepConst::BattleEnd) {}
  void EnterTick() override;
};

}  // namespace pelto
