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
  static WorldPtr<StepChangeAction> Create(int stepIndex);
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;

  int StepIndex = 0;
};

}  // namespace pelto
