#pragma once
#include "battle/BaseStep.h"
#include "battle/StepConst.h"

namespace pelto {

// The player's turn: the end-turn button is enabled until the end-of-round action.
class RoleActStep : public BaseStep {
 public:
  RoleActStep() : BaseStep("角色行动", StepConst::RoleAct) {}
  void EnterTick() override;
  void End() override;
};

}  // namespace pelto
