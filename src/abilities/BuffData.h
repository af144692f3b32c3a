#pragma once
#include <memory>
#include <string>
#include <vector>

#include "abilities/AbilityLinks.h"
#include "platform/WorldPtr.h"
#include "units/StirMask.h"
#include "units/TickConst.h"  // TickObj

namespace pelto {

struct BuffTemp;
class BattleUnitData;

// Base of every buff: one subclass per behaviour (BuffTick_101 .. 107),
// chosen by BuffTemp::tickfun through BuffCreater.
class BuffData : public EnableWorldPtr<BuffData> {
 public:
  BuffData() { StirMask::UnitsChanged(); }  // a list may take it directly (a save read)
  virtual ~BuffData() = default;

  int BuffId = 0;
  std::vector<int> BuffVars;  // given by whoever adds the buff; may be empty
  std::string owUid;
  int AllLong = 0;
  std::string BuffUid;

  // The row, cached on first use; null (logged) when the id has no row.
  const BuffTemp* Temp() const { return temp_ ? temp_ : LoadTemp(); }
  // The row if Temp() has found it already; null otherwise. Never looks up.
  const BuffTemp* CachedTemp() const { return temp_; }
  // The carrying unit, looked up by owUid; null when it left the battle.
  WorldPtr<BattleUnitData> Owner() const { return AbilityLinks::UnitByUid(owUid, owner_); }
  // BuffVars[k], or 0 when absent.
  int Var(size_t k) const;

  int Times() const { return times_; }
  // Stores the value and dispatches "UpdateBuffTimes" with BuffUid.
  void SetTimes(int v);

  // Puts the buff on owner: times (999 = lasting), vars, AddTick, then the
  // unit's AddBuff, which merges or appends by the row's addtype.
  void AddBuff(const WorldPtr<BattleUnitData>& owner, int times, std::vector<int> vars);

  virtual void AddTick(const TickObj& obj) {}
  virtual void RemoveTick(const TickObj& obj) {}
  // Base: Times - 1 and a log line.
  virtual void Tick(int type, const TickObj& obj);
  virtual void InitBuff(const WorldPtr<BattleUnitData>& owner, std::vector<int> vars, int alllong);
  virtual std::string GetIcon() const;

  bool CheckRemove() const { return times_ <= 0; }
  // "TickBuff" with BuffUid.
  void dispatchTick() const;

 private:
  const BuffTemp* LoadTemp() const;

  int times_ = 0;
  WorldWeakPtr<BattleUnitData> owner_;  // the unit owUid was last taken from, found again first
  mutable const BuffTemp* temp_ = nullptr;
};

}  // namespace pelto
