#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Line, 0.15/0.2: the step's banner, then the step's EnterTick.
class StepChangeAction : public BaseAction {
 public:
  // Made anew; or `kept` made again in place when nothing else holds it
  // (the timeline is done with it), so a step change allocates nothing.
  static WorldPtr<StepChangeAction> Create(int stepIndex, const WorldPtr<StepChangeAction>& kept = nullptr);
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;

  int StepIndex = 0;
};

}  // namespace pelto
