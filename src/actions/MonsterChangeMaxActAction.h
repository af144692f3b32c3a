#pragma once
#include <memory>
#include <vector>

#include "actions/BaseAction.h"

namespace pelto {

class MonsterData;

// Now, 0.1/0.25: MaxAct of several monsters changes by one amount, all in PlayTick.
class MonsterChangeMaxActAction : public BaseAction {
 public:
  static std::shared_ptr<MonsterChangeMaxActAction> Create(const std::vector<std::shared_ptr<MonsterData>>& mons,
                                                           int num);
  void Init() override;
  void PlayTick() override;

  std::vector<std::shared_ptr<MonsterData>> Mons;
  int Num = 0;
};

}  // namespace pelto
