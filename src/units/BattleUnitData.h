#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/WorldPtr.h"
#include "units/AttrData.h"
#include "units/BaseUnitData.h"
#include "units/StirMask.h"
#include "units/TickConst.h"

namespace pelto {

class BuffData;
class Damage;
class SkillData;

// A unit that fights: a monster or the role. Its skill and buff bookkeeping
// and its tick walk the abilities, so they are defined with them, in
// abilities/UnitAbilities.cpp; the rest is in BattleUnitData.cpp.
class BattleUnitData : public BaseUnitData {
 public:
  AttrData Attr;
  std::vector<WorldPtr<BuffData>> BuffList;    // in order of addition
  std::vector<WorldPtr<SkillData>> SkillList;  // passive skills, in order of addition

  void Init() override;
  // Applies a damage record: armour, miss roll, counter-attack.
  virtual void OnHit(const WorldPtr<Damage>& dmg);
  // Skills (monsters only), then buffs, then the deferred buff removal.
  // Inline, so that a subclass's Tick that calls it first pays no call.
  virtual void Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
    if (Stirs(type)) answerTick(type, ticker, obj);
  }
  // Tick for a unit of this class (no Tick of its own) whose Stirs(type)
  // has just been found true: the test is not made again.
  void TickStirring(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
    answerTick(type, ticker, obj);
  }
  // False when this unit's Tick of that type would find nothing to do: most
  // ticks of a battle reach units with no skill or buff of their type. Looks
  // nothing up: a row not yet read counts as an answer.
  bool Stirs(int type) const { return IsShow && stirsShown(type, StirMask::Now().units); }
  // The same, with the world's unit count (StirMask::Now().units) read by
  // the caller: a pass over many units reads it again only after code ran.
  bool Stirs(int type, std::uint64_t now) const { return IsShow && stirsShown(type, now); }
  // True when the kept mask alone shows that Stirs is false (hidden, or a
  // mask kept at count `now` without the type): no walk, no look-up.
  bool QuietKept(int type, std::uint64_t now) const {
    return !IsShow || (stirs_.Current(now) && StirMask::Fits(type) && !stirs_.Has(type));
  }
  // Every tick type this unit's skills and buffs answer at that count, shown
  // or not (all of them while a row is not read or a buff is used up).
  std::uint32_t StirBits(std::uint64_t now) const {
    if (!stirs_.Current(now)) stirsWalk(-1, now);
    return stirs_.Bits();
  }

  // Called by the buff's own add; merges by BuffTemp.addtype.
  void AddBuff(const WorldPtr<BuffData>& buff);
  // RemoveBuff and RemoveSkill take the object by value: the caller may pass
  // the very list entry they erase.
  void RemoveBuff(WorldPtr<BuffData> buff);
  // Removes every buff whose times are used up.
  void CheckRemoveBuff();
  WorldPtr<BuffData> GetBuffById(int id) const;
  WorldPtr<BuffData> GetBuffByUid(const std::string& uid) const;

  // This unit as a WorldPtr, with no cast (it is of this class); null for
  // a unit that no WorldPtr holds.
  WorldPtr<BattleUnitData> SelfUnit() {
    WorldPtr<BaseUnitData> held = weak_from_this().lock();
    return held ? WorldPtr<BattleUnitData>(std::move(held), this) : nullptr;
  }

  void AddSkill(const WorldPtr<SkillData>& skill);  // raises Tick_Get
  void RemoveSkill(WorldPtr<SkillData> skill);      // raises Tick_Remove
  void RemoveSkillById(int id);

 private:
  // Stirs for a shown unit: the kept mask while it is current, else a walk
  // that keeps a new one.
  bool stirsShown(int type, std::uint64_t now) const {
    if (stirs_.Current(now) && StirMask::Fits(type)) return stirs_.Has(type);
    return stirsWalk(type, now);
  }
  bool stirsWalk(int type, std::uint64_t now) const;

 protected:
  // Tick once Stirs has found something to do.
  void answerTick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj);

 private:
  // Scratch list so that the buff list is not changed while it is walked.
  std::vector<WorldPtr<BuffData>> buffRemoveCache;
  mutable StirMask stirs_;  // the tick types the skills and buffs answer
  // Whether stirs_ was worked out with every buff's row read and none used up.
  mutable bool buffsLive_ = false;
};

}  // namespace pelto
