#pragma once
#include <memory>
#include <typeinfo>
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
  // The unit tick, then the treasures from the last to the first. This and
  // OnNextLayer walk the run state: see abilities/UnitAbilities.cpp.
  void Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) override;
  // True when Tick of that type would do nothing but ShowTreasureCount: a
  // role of this class whose kept masks (skills and buffs at the world's
  // unit count, treasures at its treasure count) answer none of it. Works
  // nothing out: a mask not kept counts as an answer.
  bool Quiet(int type, const StirMask::Counts& now) const {
    return typeid(*this) == typeid(RoleData) && QuietKept(type, now.units) && treasuresQuiet(type, now.treasures);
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
  // Whether a treasure stirs for the type: the kept mask while the world's
  // treasure count, the run state and its list's length are as when it was
  // worked out; else treasuresWalk works it out again.
  bool treasuresStir(int type);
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
