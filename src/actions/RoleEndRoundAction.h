#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Line, 0.1/0.5: the end-of-round cost, the hand discarded, the role's turn ended.
class RoleEndRoundAction : public BaseAction {
 public:
  static WorldPtr<RoleEndRoundAction> Create();
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;
};

}  // namespace pelto
