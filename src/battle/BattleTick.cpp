#include "battle/BattleTick.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "app/GEventCenter.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "platform/WorldPtr.h"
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
bool Plain(const MonsterData& mon) { return typeid(mon) == typeid(MonsterData); }

// The tick types some monster of the layer answers, hidden ones too (every
// type while one is not of the plain class), kept like a unit's mask with the
// world's unit count and for one layer and length of its list: a tick of a
// type none answers skips the pass. The weak pointer keeps the layer's
// control block, so another layer is never taken for it.
bool LayerKept(const StirMask::Layer& kept, const WorldPtr<BattleData>& layer, std::uint64_t now) {
  return kept.units == now && kept.monsters == layer->MonList.size() && !kept.of.owner_before(layer) &&
         !layer.owner_before(kept.of);
}
[[gnu::noinline]] void KeepLayer(StirMask::Layer& kept, const WorldPtr<BattleData>& layer, std::uint64_t now) {
  std::uint32_t bits = 0;
  for (const auto& mon : layer->MonList) bits |= Plain(*mon) ? mon->StirBits(now) : ~std::uint32_t{0};
  kept = {bits, now, layer->MonList.size(), layer};
}
bool LayerQuiet(StirMask::Layer& kept, const WorldPtr<BattleData>& layer, int type, std::uint64_t now) {
  if (!StirMask::Fits(type)) return false;
  if (!LayerKept(kept, layer, now)) KeepLayer(kept, layer, now);
  return !((kept.bits >> type) & 1);
}

// What a tick reads of its world, found with one look-up: each is made
// before this (so outlives it) and keeps its place for the world's life.
struct TickReach {
  StirMask::Counts& counts = StirMask::Now();
  WorldPtr<PlayerInfo>& player = GameData::Player();
  BattleMgrSlot& battles = WorldLocal<BattleMgrSlot>();
  EventCenter& events = EventCenter::Inst();
};

// The monsters' part of a tick, once the layer's mask has one answering it:
// out of line, so that a tick none answers stays short.
[[gnu::noinline]] void MonsterPass(BattleMgr& battle, StirMask::Counts& counts, int type,
                                   const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  BattleData* bdata = battle.Bdata.get();
  std::uint64_t now = counts.units;
  // Held from the first monster that ticks: what it does may replace the layer.
  WorldPtr<BattleData> held;
  // By index, re-reading the length: a monster removed meanwhile shifts the
  // later ones forward, one appended is visited too.
  for (size_t i = 0; i < bdata->MonList.size(); ++i) {
    // Stirs first: it only reads, and a hidden monster fails it on one flag.
    const bool stirs = bdata->MonList[i]->Stirs(type, now);
    if (!stirs && Plain(*bdata->MonList[i])) continue;
    if (!held) held = battle.Bdata;
    WorldPtr<MonsterData> mon = bdata->MonList[i];
    // A plain monster's Tick is the unit tick, whose test Stirs has just passed.
    if (stirs && Plain(*mon)) mon->TickStirring(type, ticker, obj);
    else mon->Tick(type, ticker, obj);
    now = counts.units;
  }
}
}  // namespace

void BattleTick::Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  TickReach& reach = WorldLocal<TickReach>();
  // The units' count moves only while code runs: read again after each tick.
  StirMask::Counts& counts = reach.counts;
  // The role ticks also between layers (a treasure bought in the shop).
  if (const auto& player = reach.player; player && player->Role) {
    RoleData& role = *player->Role;
    // A role of another class has a Tick of its own.
    if (typeid(role) == typeid(RoleData)) role.TickIn(counts, reach.events, type, ticker, obj);
    else role.Tick(type, ticker, obj);
  }
  BattleMgr* battle = reach.battles.battle.get();
  if (!battle || !battle->Bdata) return;
  if (LayerQuiet(counts.layer, battle->Bdata, type, counts.units)) return;
  MonsterPass(*battle, counts, type, ticker, obj);
}

}  // namespace pelto
