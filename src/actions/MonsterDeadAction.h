#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"

namespace pelto {

class MonsterData;

// Now, 0.25/0.3: Tick_Dead, then the kill unless a skill revived the monster.
class MonsterDeadAction : public BaseAction {
 public:
  static std::shared_ptr<MonsterDeadAction> Create(const std::shared_ptr<MonsterData>& mon);
  void Init() override;
  void PlayTick() override;
  void Tick() override;

  std::shared_ptr<MonsterData> Mon;
};

}  // namespace pelto
