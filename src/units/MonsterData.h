#pragma once
#include <memory>

#include "platform/WorldPtr.h"
#include "units/BattleUnitData.h"

namespace pelto {

struct MonsterTemp;
class SkillData;

// An enemy on the grid. It attacks when its action counter reaches MaxAct.
class MonsterData : public BattleUnitData {
 public:
  // Fills the monster from its row, the layer and the run's difficulty.
  // The monster must already be held by a WorldPtr.
  WorldPtr<MonsterData> Create(int id, int layer);

  // Placed on an open cell, the monster is shown at once.
  void SetPos(int index) override;
  // Shows the monster and raises Tick_MonShow.
  void Show() override;

  int CurAct() const { return curAct; }
  // Stores max(0, v); a full counter lists the monster as due this round.
  void SetCurAct(int v);
  int MaxAct() const { return maxAct; }
  // A saved layer's counters, stored as they were (its round's ready list
  // comes back with it).
  void RestoreActs(int cur, int max) {
    curAct = cur;
    maxAct = max;
  }
  // Stores max(2, v); never lists the monster as due.
  void SetMaxAct(int v);

  // Queues the attack if the counter is still full.
  void MonAttack();
  // The gold drop.
  void Dead();

  const MonsterTemp* Temp();

  WorldPtr<SkillData> AttackSkill;  // kept outside SkillList

 private:
  // Binds a skill to this monster; null when the factory has none for id.
  WorldPtr<SkillData> MakeSkill(int id);

  const MonsterTemp* temp = nullptr;
  int curAct = 0;
  int maxAct = 5;
};

}  // namespace pelto
