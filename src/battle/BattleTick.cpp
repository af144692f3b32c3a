#include "battle/BattleTick.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void BattleTick::Tick(int type, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  // The role ticks also between layers (a treasure bought in the shop).
  if (const auto& player = GameData::Player(); player && player->Role) player->Role->Tick(type, ticker, obj);
  if (!BattleMgr::Exists()) return;
  std::shared_ptr<BattleData> bdata = BattleMgr::Inst().Bdata;
  if (!bdata) return;
  // By index, re-reading the length: a monster removed meanwhile shifts the
  // later ones forward, one appended is visited too.
  for (size_t i = 0; i < bdata->MonList.size(); ++i) {
    std::shared_ptr<MonsterData> mon = bdata->MonList[i];
    mon->Tick(type, ticker, obj);
  }
}

}  // namespace pelto
