#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Now, 0.01/0.25: an attribute of the role changes. Amount 0 creates nothing.
class RoleChangeAttrAction : public BaseAction {
 public:
  static WorldPtr<RoleChangeAttrAction> Create(int key, int num, bool anim);
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }
  void Tick() override;

  int Key = 0;
  int Num = 0;
  bool Anim = false;
};

}  // namespace pelto
