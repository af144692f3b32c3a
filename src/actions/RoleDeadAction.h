#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"

namespace pelto {

// Line, 0.25/0.3: clears the timeline on creation; a rebirth offer or the run's end.
class RoleDeadAction : public BaseAction {
 public:
  static std::shared_ptr<RoleDeadAction> Create();
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;
};

}  // namespace pelto
