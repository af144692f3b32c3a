#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "battle/Vector2.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Now, 0.1/0.25: soul for the run; a gain flies from a screen position.
class RoleChangeSoulAction : public BaseAction {
 public:
  static WorldPtr<RoleChangeSoulAction> Create(int num, Vector2 pos);
  // From the view on a cell (-1: the role's head).
  static WorldPtr<RoleChangeSoulAction> Create(int num, int gridIndex);
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;

  int Num = 0;
  Vector2 Pos;
};

}  // namespace pelto
