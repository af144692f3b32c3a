#pragma once
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

class MonsterData;

// Statistics of the run in progress.
class GameAnaData {
 public:
  int MaxLayer = 1;
  std::vector<int> MonKills;  // by monster grade 1..3 (index grade - 1)
  std::vector<int> MoneyGet;  // [0] run gold gained, [1] persistent money gained
  int TreasureNum = 0;
  int CardNum = 0;

  // MoneyGet[0] starts at the gold the run holds now.
  void Init(int curGold);
  void KillMon(const WorldPtr<MonsterData>& mon);
  void GetMoney(int type, int num);
  void GetCard() { ++CardNum; }
  void GetTreasure() { ++TreasureNum; }
};

}  // namespace pelto
