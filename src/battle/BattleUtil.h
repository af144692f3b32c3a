#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMgr.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BaseUnitData;
class BattleData;
class BattleUnitData;

// Lookups on the current battle. Units are found again by cell or Uid rather
// than kept, because they leave the battle when they die.
class BattleUtil {
 public:
  // The current world's battle manager, or null: one look-up, never makes one.
  static BattleMgr* Mgr() { return WorldLocal<BattleMgrSlot>().battle.get(); }
  // The current battle's layer, or null.
  static BattleData* Layer() {
    BattleMgr* battle = Mgr();
    return battle ? battle->Bdata.get() : nullptr;
  }
  // The element on the cell, else the monster on it, else null.
  static WorldPtr<BaseUnitData> GetUnitDataByIndex(int index);
  // The role when index is its PosIndex, else the monster on the cell.
  static WorldPtr<BattleUnitData> GetBattleUnitByIndex(int index);
  // The role or a monster still in the battle.
  static WorldPtr<BattleUnitData> GetBattleUnitByUid(const std::string& uid);
  // Open cells with neither element nor monster, ascending.
  static std::vector<int> GetOpenAndIsNullGrids();
};

}  // namespace pelto
