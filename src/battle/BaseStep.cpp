/*
 * Hands each entry's change action on to the next, and filters which steps ActionEnd may end.
 */
#include "battle/BaseStep.h"

#include "actions/StepChangeAction.h"
#include "battle/StepConst.h"

namespace pelto {

void BaseStep::Enter() { change_ = StepChangeAction::Create(StepIndex, change_); }

void BaseStep::ActionEnd() {
  if (StepIndex != StepConst::RoleAct) End();
}

}  // namespace pelto
