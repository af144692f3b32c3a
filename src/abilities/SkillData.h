#pragma once
#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityLinks.h"
#include "config/SkillTemp.h"
#include "platform/WorldPtr.h"
#include "units/StirMask.h"
#include "units/TickConst.h"  // TickObj

namespace pelto {

class BattleUnitData;

// Base of every skill: one subclass per effect template (Skill_101, ...),
// created by SkillCreater from the template number of its SkillTemp row.
// A skill never changes the board itself: it queues actions.
class SkillData : public EnableWorldPtr<SkillData> {
 public:
  SkillData() { StirMask::UnitsChanged(); }  // a list may take it directly (a save read)
  virtual ~SkillData() = default;

  int SkillId = 0;
  std::string ownerUuid;
  int Source = 0;    // SkillConst::Group_Treasure / Group_Card / Group_Mon
  int SourceId = 0;  // id of the treasure, card or monster carrying it
  int TickCount = 0;
  bool IsLvUp = false;
  bool IsRemove = false;

  // The row, cached on first use; null (logged) when the id has no row.
  const SkillTemp* Temp() const { return temp_ ? temp_ : LoadTemp(); }
  // The row if Temp() has found it already; null otherwise. Never looks up.
  const SkillTemp* CachedTemp() const { return temp_; }
  // The row's parm, or lvparm for an upgraded card: the row's own list.
  const std::vector<int>& SkillVars() const;
  // SkillVars()[k], or 0 when the row's list is shorter.
  int Var(size_t k) const {
    const std::vector<int>& v = vars_ ? *vars_ : SkillVars();
    return k < v.size() ? v[k] : 0;
  }
  // The owning unit, looked up on every call; null when it left the battle.
  WorldPtr<BattleUnitData> Owner() const { return AbilityLinks::UnitByUid(ownerUuid, owner_); }

  // Binds the skill to its owner and picks its parameter list.
  void Init(const WorldPtr<BattleUnitData>& owner, int source, int sourceId, bool lvup);
  // TickResult when type is the row's tickBy; false otherwise. Inline: the
  // callers have read the row already.
  bool CheckTick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
    const SkillTemp* t = Temp();
    if (!t || type != t->tickBy) return false;
    return TickResult(ticker, obj);
  }

  virtual void TickBefore() {}
  // The effect. True when it happened, false when its condition failed.
  virtual bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) { return false; }
  virtual void Ticked() {}
  virtual void RemoveTick() {}

 protected:
  // The count rule: TickCount + 1; true (and TickCount back to 0) when it is
  // a multiple of n. n = 0 never acts.
  bool CountDue(int n);

 private:
  const SkillTemp* LoadTemp() const;

  mutable const SkillTemp* temp_ = nullptr;
  const std::vector<int>* vars_ = nullptr;
  WorldWeakPtr<BattleUnitData> owner_;  // the unit Init bound, found again first by Owner()
};

}  // namespace pelto
