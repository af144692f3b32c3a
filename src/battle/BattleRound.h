#pragma once
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

class MonsterData;

// The round counter of one battle and the monsters due to act this round.
class BattleRound {
 public:
  int CurRound = 0;
  // Ready monsters in the order they became ready, each once.
  std::vector<WorldPtr<MonsterData>> UnActList;

  int EndHpNum() const { return _endHpNum; }
  // Stores max(0, v) and raises "UpdateEndFireNum"; nothing when unchanged.
  void SetEndHpNum(int v);
  // A saved round's value, stored without its event.
  void RestoreEndHpNum(int v) { _endHpNum = v; }

  void AddActMon(const WorldPtr<MonsterData>& mon);
  void RemoveActMon(const WorldPtr<MonsterData>& mon);
  void EnterRound();
  // Every ready monster queues its attack, in order.
  void MonAct();

 private:
  int _endHpNum = 99;
};

}  // namespace pelto
