#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

class MonsterData;
class Damage;

// Now, 0.1/0.25: one damage record applied to several monsters, all in PlayTick.
class ManyUnitHitAction : public BaseAction {
 public:
  static WorldPtr<ManyUnitHitAction> Create(const std::vector<WorldPtr<MonsterData>>& mons,
                                            const WorldPtr<Damage>& dmg);
  void Init() override;
  void PlayTick() override;
  void Tick() override;

  std::vector<WorldPtr<MonsterData>> Mons;
  WorldPtr<Damage> Dmg;
};

}  // namespace pelto
