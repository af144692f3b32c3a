#pragma once
#include <memory>
#include <vector>

#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "units/BattleUnitData.h"
#include "units/StirMask.h"

namespace pelto {

struct RoleTemp;
class RoleExData;
class TreasureData;

// The player's hero for one run. Never placed on the grid; always shown.
class RoleData : public BattleUnitData {
 public:
  WorldPtr<RoleExData> Exdata;  // the run state
  int GameLevel = 0;            // the run's difficulty
  int GameLayer = 1;            // the layer the run is on

  // The role must already be held by a WorldPtr.
  WorldPtr<RoleData> Create(int id, int level);
  // GameTemp.bornbuffs pairs (key, amount), then Hp = HpMax.
  void AddBornBuff();
  // The unit tick, then the treasures from the last to the first, then
  // ShowTreasureCount. This and OnNextLayer walk the run state: see
  // abilities/UnitAbilities.cpp.
  void Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override {
    TickIn(StirMask::Now(), EventCenter::Inst(), type, ticker, obj);
  }
  // Tick with the world's counts and event center at hand (the dispatcher
  // has them). When the kept masks of the skills and buffs (at the unit
  // count) and of the treasures (at the treasure count) answer none of the
  // type, only ShowTreasureCount is left; a mask not kept counts as an answer.
  void TickIn(StirMask::Counts& now, EventCenter& events, int type, const WorldPtr<BattleUnitData>& ticker,
              const TickObj& obj) {
    if (!QuietKept(type, now.units) || !treasuresQuiet(type, now.treasures)) tickAnswered(now, type, ticker, obj);
    ShowTreasureCount(events);
  }
  // The treasure count event that ends every tick of the role.
  static void ShowTreasureCount(EventCenter& events = EventCenter::Inst()) {
    events.DispatchEvent(EventNames::ChangeTreasureCount);
  }
  // The per-layer reset.
  void OnNextLayer();

  const RoleTemp* Temp();

 private:
  const RoleTemp* temp = nullptr;
  // The copies of the treasure list that the passes in progress walk, one
  // above the other (a tick raised while one reacts nests), kept with their
  // room: a tick is frequent.
  std::vector<WorldPtr<TreasureData>> passStack_;
  // The unit's and the treasures' parts of a tick, once a mask answers.
  [[gnu::noinline]] void tickAnswered(StirMask::Counts& now, int type, const WorldPtr<BattleUnitData>& ticker,
                                      const TickObj& obj);
  // Whether a treasure stirs for the type: the kept mask while the world's
  // treasure count (`now`), the run state and its list's length are as when
  // it was worked out; else treasuresWalk works it out again.
  bool treasuresStir(int type, std::uint64_t now);
  [[gnu::noinline]] bool treasuresWalk(int type);
  // The treasures' part of a tick, once one stirs: out of line, so that a
  // tick with none to call stays short.
  [[gnu::noinline]] void treasurePass(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj);
  bool treasuresQuiet(int type, std::uint64_t now) const {
    if (!Exdata) return true;
    return treasureStirs_.Current(now) && stirsOf_ == Exdata.get() && stirsCount_ == stirsList_->size() &&
           StirMask::Fits(type) && !treasureStirs_.Has(type);
  }
  StirMask treasureStirs_;
  const RoleExData* stirsOf_ = nullptr;
  const std::vector<WorldPtr<TreasureData>>* stirsList_ = nullptr;  // stirsOf_'s list
  size_t stirsCount_ = 0;
};

}  // namespace pelto
