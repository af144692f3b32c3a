#pragma once
#include <memory>
#include <string>
#include <vector>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

class MonsterData;

// Now, 0.25/0.3: Tick_Dead, then the kill unless a skill revived the monster.
class MonsterDeadAction : public BaseAction {
 public:
  static WorldPtr<MonsterDeadAction> Create(const WorldPtr<MonsterData>& mon);
  void Init() override;
  void PlayTick() override;
  // On a screen that shows nothing (it plays no death effect).
  bool PlayTickOnlyShows() const override;
  void Tick() override;

  WorldPtr<MonsterData> Mon;
};

}  // namespace pelto
