#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"

namespace pelto {

class MonsterData;
class Damage;

// Now, 0.1/0.25: one damage record applied to several monsters, all in PlayTick.
class ManyUnitHitAction : public BaseAction {
 public:
  static std::shared_ptr<ManyUnitHitAction> Create(const std::vector<std::shared_ptr<MonsterData>>& mons,
                                                   const std::shared_ptr<Damage>& dmg);
  void Init() override;
  void PlayTick() override;
  void Tick() override;

  std::vector<std::shared_ptr<MonsterData>> Mons;
  std::shared_ptr<Damage> Dmg;
};

}  // namespace pelto
