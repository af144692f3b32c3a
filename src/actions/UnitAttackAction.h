#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"

namespace pelto {

class MonsterData;

// Line, 0.15/0.8: a monster's attack, if it is alive and its counter is still full.
class UnitAttackAction : public BaseAction {
 public:
  static std::shared_ptr<UnitAttackAction> Create(const std::shared_ptr<MonsterData>& mon);
  void Init() override;
  void PlayTick() override;
  void Tick() override;

  std::shared_ptr<MonsterData> Mon;
};

}  // namespace pelto
