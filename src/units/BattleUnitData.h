#pragma once
#include <memory>
#include <string>
#include <vector>

#include "units/AttrData.h"
#include "units/BaseUnitData.h"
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
  std::vector<std::shared_ptr<BuffData>> BuffList;    // in order of addition
  std::vector<std::shared_ptr<SkillData>> SkillList;  // passive skills, in order of addition

  void Init() override;
  // Applies a damage record: armour, miss roll, counter-attack.
  virtual void OnHit(const std::shared_ptr<Damage>& dmg);
  // Skills (monsters only), then buffs, then the deferred buff removal.
  virtual void Tick(int type, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj);
  // False when this unit's Tick of that type would find nothing to do: most
  // ticks of a battle reach units with no skill or buff of their type. Looks
  // nothing up: a row not yet read counts as an answer.
  bool Stirs(int type) const { return IsShow && (!SkillList.empty() || !BuffList.empty()) && stirsShown(type); }

  // Called by the buff's own add; merges by BuffTemp.addtype.
  void AddBuff(const std::shared_ptr<BuffData>& buff);
  // RemoveBuff and RemoveSkill take the object by value: the caller may pass
  // the very list entry they erase.
  void RemoveBuff(std::shared_ptr<BuffData> buff);
  // Removes every buff whose times are used up.
  void CheckRemoveBuff();
  std::shared_ptr<BuffData> GetBuffById(int id) const;
  std::shared_ptr<BuffData> GetBuffByUid(const std::string& uid) const;

  // This unit as a shared_ptr, with no cast (it is of this class); null for
  // a unit that no shared_ptr holds.
  std::shared_ptr<BattleUnitData> SelfUnit() {
    std::shared_ptr<BaseUnitData> held = weak_from_this().lock();
    return held ? std::shared_ptr<BattleUnitData>(std::move(held), this) : nullptr;
  }

  void AddSkill(const std::shared_ptr<SkillData>& skill);  // raises Tick_Get
  void RemoveSkill(std::shared_ptr<SkillData> skill);      // raises Tick_Remove
  void RemoveSkillById(int id);

 private:
  // Stirs for a shown unit with skills or buffs: walks them.
  bool stirsShown(int type) const;
  // Tick once Stirs has found something to do.
  void answerTick(int type, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj);

  // Scratch list so that the buff list is not changed while it is walked.
  std::vector<std::shared_ptr<BuffData>> buffRemoveCache;
};

}  // namespace pelto
