#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/CellList.h"
#include "platform/WorldPtr.h"

namespace pelto {

struct BattleTemp;
class BaseUnitData;
class ElementData;
class MonsterData;

// One layer: its generation and, for the whole battle, the grid state (closed
// and locked cells) and the live lists of monsters and elements.
class BattleData : public EnableWorldPtr<BattleData> {
 public:
  int BattleLayer = 1;
  int BattleLevel = 0;  // BattleConst::Level_*
  std::vector<WorldPtr<ElementData>> EleList;
  std::vector<WorldPtr<MonsterData>> MonList;
  CellList CloseList;  // closed cells; never re-closed
  CellList LockList;   // open cells locked by a shown monster
  int rewardGold = 0;
  int MapSkillId = -1;

  // Stores the numbers, logs and reports the entry; generates nothing yet.
  BattleData& Create(int layer, int level);
  // Generates the layer. Throws platform::ContentError, with nothing placed,
  // when the tables cannot serve a draw the layer needs.
  void Build();
  // The layer's row (null, logged, when missing).
  const BattleTemp* Temp();
  int RewardGold() const;

  // What a tap on a cell does.
  void UseGrid(int index);
  // Opens the cell and its four neighbours, as a tap on a closed cell does.
  void OpenGrid(int index);
  void UsedElement(const WorldPtr<ElementData>& ele);
  // RemoveElement and KillMonster take the unit by value: the caller may pass
  // the very list entry they erase.
  void RemoveElement(WorldPtr<ElementData> ele);
  // Removes a dead monster: score, gold drop, lock update, the door.
  void KillMonster(WorldPtr<MonsterData> mon);
  void AddElement(const WorldPtr<ElementData>& ele);
  void AddMonster(const WorldPtr<MonsterData>& mon);
  void UpdateMonActs(int num);

  bool IsClosed(int index) const { return CloseList.Contains(index); }
  bool IsLocked(int index) const { return LockList.Contains(index); }

  // Weighted draw without replacement of element ids of one type.
  static std::vector<int> RandomEleIdsByType(int type, int count, int layer, const std::vector<int>* exclude);
  // Uniform draw with replacement of monster ids of one grade.
  static std::vector<int> RandomMonIdsByType(int level, int layer, int count);

 private:
  void buildMapSkill();
  std::vector<int> buildElementIds();
  std::vector<int> buildMonsterIds();
  void randomAllPos();
  // The lock update followed by "UpdateGridLock".
  void gridLock();
  void gridUpdate();
  void swapDoor();

  const BattleTemp* temp = nullptr;
};

}  // namespace pelto
