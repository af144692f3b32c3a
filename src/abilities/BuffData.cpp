/*
 * Holds the life cycle the buff behaviours share. AddBuff records the carrier, sets the times,
 * runs AddTick and hands the buff to the unit; each base Tick then takes one time away until
 * CheckRemove turns true. Changes of times and ticks are announced as events carrying BuffUid.
 */
#include "abilities/BuffData.h"

#include <limits>

#include "abilities/AbilityLinks.h"
#include "abilities/BuffConst.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/Util.h"
#include "config/BuffTemp.h"
#include "platform/Log.h"
#include "units/BattleUnitData.h"
#include "units/StirMask.h"

namespace pelto {

const BuffTemp* BuffData::LoadTemp() const {
  // A failed look-up leaves temp_ null, so the next Temp() searches again instead of remembering
  // the failure.
  temp_ = AbilityLinks::Buff(BuffId);
  return temp_;
}

int BuffData::Var(size_t k) const { return k < BuffVars.size() ? BuffVars[k] : 0; }

void BuffData::SetTimes(int v) {
  times_ = v;
  // Used up, its unit answers every tick. Times left change nothing a
  // kept mask holds: the buff answers its own type either way.
  if (v <= 0) StirMask::UnitsChanged();
  EventCenter::Inst().DispatchEvent(EventNames::UpdateBuffTimes, BuffUid);
}

void BuffData::AddBuff(const WorldPtr<BattleUnitData>& owner, int times, std::vector<int> vars) {
  if (!owner) return;
  owUid = owner->Uid;
  owner_ = owner;
  // 999 becomes the largest int, so counting down one per tick does not use it up in practice; 998
  // stays 998.
  SetTimes(times == BuffConst::Permanent ? std::numeric_limits<int>::max() : times);
  InitBuff(owner, std::move(vars), 0);
  // Runs after InitBuff because an override such as BuffTick_103 needs the owner and BuffVars
  // already set.
  AddTick({});
  owner->AddBuff(shared_from_this());
}

void BuffData::Tick(int type, const TickObj& obj) {
  SetTimes(times_ - 1);
  const BuffTemp* t = Temp();
  if (platform::Log::Wanted())
    platform::Log::Info("触发buff " + (t ? t->name : std::string()) + "Times:" + std::to_string(times_));
}

void BuffData::InitBuff(const WorldPtr<BattleUnitData>& owner, std::vector<int> vars, int alllong) {
  AllLong = alllong;
  BuffVars = std::move(vars);
  owUid = owner ? owner->Uid : std::string();
  owner_ = owner;
  BuffUid = Util::GetUniqueId();
}

std::string BuffData::GetIcon() const {
  const BuffTemp* t = Temp();
  // An icon of "0" means the row has no picture.
  if (!t || t->icon == "0") return {};
  return "Image/Buff/" + t->icon;
}

void BuffData::dispatchTick() const { EventCenter::Inst().DispatchEvent(EventNames::TickBuff, BuffUid); }

}  // namespace pelto
