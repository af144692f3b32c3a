#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BattleUnitData;
class Damage;

// Now, 0.1/0.25: one damage record applied to one unit; queues its death.
class UnitHitAction : public BaseAction {
 public:
  using Callback = std::function<void(const WorldPtr<BattleUnitData>&)>;
  static WorldPtr<UnitHitAction> Create(const WorldPtr<BattleUnitData>& unit, const WorldPtr<Damage>& dmg,
                                        Callback callback = nullptr);
  void Init() override;
  void PlayTick() override;
  // Without a unit or damage it stops the action instead.
  bool PlayTickOnlyShows() const override { return Unit && Dmg; }
  void Tick() override;

  WorldPtr<BattleUnitData> Unit;
  WorldPtr<Damage> Dmg;
  Callback callback;
};

}  // namespace pelto
