#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Line, 0.25/0.3: clears the timeline on creation; a rebirth offer or the run's end.
class RoleDeadAction : public BaseAction {
 public:
  static WorldPtr<RoleDeadAction> Create();
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;
};

}  // namespace pelto
