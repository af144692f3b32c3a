#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BattleUnitData;

// Now, 0.01/0.25: an attribute of a unit changes. Amount 0 creates nothing.
class UnitChangeAttrAction : public BaseAction {
 public:
  static WorldPtr<UnitChangeAttrAction> Create(const WorldPtr<BattleUnitData>& unit, int key, int num, bool anim);
  void Init() override;
  void PlayTick() override;
  // Unless it stops (the unit is gone or dead).
  bool PlayTickOnlyShows() const override;
  void Tick() override;

  WorldPtr<BattleUnitData> Unit;
  int Key = 0;
  int Num = 0;
  bool Anim = false;
  bool viewPlayed = false;  // the unit's view played the change
};

}  // namespace pelto
