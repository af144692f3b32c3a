#include "battle/BattleTick.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleUtil.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

namespace {
// A monster of the plain class ticks by the unit tick, which does nothing
// when the unit does not stir: the pass skips it without holding it. One of
// another class (its own Tick) is always called.
static_assert(std::is_same_v<decltype(&MonsterData::Tick),
                             void (BattleUnitData::*)(int, const WorldPtr<BattleUnitData>&, const TickObj&)>,
              "MonsterData has its own Tick: the quiet-monster skip below no longer holds");
// Stirs first: it only reads, and a hidden monster fails it on one flag.
bool Quiet(const MonsterData& mon, int type, std::uint64_t now) {
  return !mon.Stirs(type, now) && typeid(mon) == typeid(MonsterData);
}
}  // namespace

void BattleTick::Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  // The role ticks also between layers (a treasure bought in the shop).
  if (const auto& player = GameData::Player(); player && player->Role) player->Role->Tick(type, ticker, obj);
  BattleMgr* battle = BattleUtil::Mgr();
  if (!battle) return;
  BattleData* bdata = battle->Bdata.get();
  if (!bdata) return;
  // Held from the first monster that ticks: what it does may replace the layer.
  WorldPtr<BattleData> held;
  // The units' count moves only while code runs: read again after each tick.
  std::uint64_t now = StirMask::Now().units;
  // By index, re-reading the length: a monster removed meanwhile shifts the
  // later ones forward, one appended is visited too.
  for (size_t i = 0; i < bdata->MonList.size(); ++i) {
    if (Quiet(*bdata->MonList[i], type, now)) continue;
    if (!held) held = battle->Bdata;
    WorldPtr<MonsterData> mon = bdata->MonList[i];
    mon->Tick(type, ticker, obj);
    now = StirMask::Now().units;
  }
}

}  // namespace pelto
