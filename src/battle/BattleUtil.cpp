/*
 * Finds units and free cells by scanning the current battle's lists on every call, so a unit that
 * has left a list is no longer found. Without a battle the results are null or empty.
 */
#include "battle/BattleUtil.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/MapConst.h"
#include "items/ElementData.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
WorldPtr<MonsterData> MonsterOn(BattleData& b, int index) {
  for (auto& mon : b.MonList)
    if (mon->PosIndex == index) return mon;
  return nullptr;
}
}  // namespace

WorldPtr<BaseUnitData> BattleUtil::GetUnitDataByIndex(int index) {
  BattleData* b = Layer();
  if (!b) return nullptr;
  for (auto& ele : b->EleList)
    if (ele->PosIndex == index) return ele;
  return MonsterOn(*b, index);
}

WorldPtr<BattleUnitData> BattleUtil::GetBattleUnitByIndex(int index) {
  BattleMgr* battle = Mgr();
  if (!battle) return nullptr;
  // The role is tested before the layer is fetched, so it is found even while Bdata is null, and
  // it wins over a monster with the same PosIndex.
  if (battle->Role && battle->Role->PosIndex == index) return battle->Role;
  BattleData* b = battle->Bdata.get();
  return b ? MonsterOn(*b, index) : nullptr;
}

WorldPtr<BattleUnitData> BattleUtil::GetBattleUnitByUid(const std::string& uid) {
  BattleMgr* battle = Mgr();
  if (!battle) return nullptr;
  if (battle->Role && battle->Role->Uid == uid) return battle->Role;
  BattleData* b = battle->Bdata.get();
  if (!b) return nullptr;
  for (auto& mon : b->MonList)
    if (mon->Uid == uid) return mon;
  return nullptr;
}

std::vector<int> BattleUtil::GetOpenAndIsNullGrids() {
  std::vector<int> cells;
  BattleData* b = Layer();
  if (!b) return cells;
  // Occupied here means an element or a monster; the role's PosIndex does not take a cell out.
  for (int i = 0; i < MapConst::GridCount; ++i)
    if (!b->IsClosed(i) && !GetUnitDataByIndex(i)) cells.push_back(i);
  return cells;
}

}  // namespace pelto
