#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

class MonsterData;

// Line, 0.15/0.8: a monster's attack, if it is alive and its counter is still full.
class UnitAttackAction : public BaseAction {
 public:
  static WorldPtr<UnitAttackAction> Create(const WorldPtr<MonsterData>& mon);
  void Init() override;
  void PlayTick() override;
  // Unless it stops (the monster died or its counter fell short).
  bool PlayTickOnlyShows() const override;
  void Tick() override;

  WorldPtr<MonsterData> Mon;
};

}  // namespace pelto
