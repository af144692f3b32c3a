#pragma once
#include <memory>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

class MonsterData;

// Now, 0.1/0.25: MaxAct of several monsters changes by one amount, all in PlayTick.
class MonsterChangeMaxActAction : public BaseAction {
 public:
  static WorldPtr<MonsterChangeMaxActAction> Create(const std::vector<WorldPtr<MonsterData>>& mons, int num);
  void Init() override;
  void PlayTick() override;

  std::vector<WorldPtr<MonsterData>> Mons;
  int Num = 0;
};

}  // namespace pelto
