#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Line, 0.1/0.25: the round's draw.
class RoleGetCardAction : public BaseAction {
 public:
  static WorldPtr<RoleGetCardAction> Create();
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;
};

}  // namespace pelto
