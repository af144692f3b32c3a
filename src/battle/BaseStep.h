#pragma once
#include <string>
#include <utility>

#include "platform/WorldPtr.h"

namespace pelto {

class StepChangeAction;

// One step of the battle machine. Enter queues the step-change action, whose
// effect calls EnterTick; End moves to the next step.
class BaseStep {
 public:
  BaseStep(std::string name, int index) : StepName(std::move(name)), StepIndex(index) {}
  virtual ~BaseStep() = default;

  std::string StepName;
  int StepIndex;

  virtual void Enter();
  virtual void EnterTick() {}
  virtual void End() {}
  // Ends the step unless it is the role's turn (which ends only by the
  // end-of-round action).
  void ActionEnd();

 private:
  // The step's last change action, made again by the next Enter once the
  // timeline has let go of it.
  WorldPtr<StepChangeAction> change_;
};

}  // namespace pelto
