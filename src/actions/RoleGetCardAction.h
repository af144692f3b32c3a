#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"

namespace pelto {

// Line, 0.1/0.25: the round's draw.
class RoleGetCardAction : public BaseAction {
 public:
  static std::shared_ptr<RoleGetCardAction> Create();
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;
};

}  // namespace pelto
