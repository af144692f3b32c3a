/*
 * Carries one skill for a treasure id and passes the role's ticks on to it. The skill is made
 * late: TSkill goes through bindSkill until both a config row and a role exist, then keeps the
 * outcome, even a null one. The tick type cached at that point lets Stirs and StirBits answer
 * without a lookup, and StirMask is told whenever that answer may change.
 */
#include "items/TreasureData.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillConst.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "battle/BattleTick.h"
#include "config/DescUtils.h"
#include "config/SkillTemp.h"
#include "config/TreasureTemp.h"
#include "units/RoleData.h"

namespace pelto {

WorldPtr<TreasureData> TreasureData::CreateById(int id) {
  auto t = MakeWorldPtr<TreasureData>();
  t->TreasureId = id;
  return t;
}

const TreasureTemp* TreasureData::Temp() const {
  if (!temp_) temp_ = AbilityLinks::Treasure(TreasureId);
  return temp_;
}

const WorldPtr<SkillData>& TreasureData::bindSkill() {
  const TreasureTemp* t = Temp();
  auto role = AbilityLinks::Role();
  if (!t || !role) return treasureSkill;  // none yet: tried again once there is a run
  // Set before the creation, so a refused skill is not asked for again; the early return above
  // leaves it false.
  skillTried_ = true;
  treasureSkill = SkillCreater::Inst().CreateSkill(t->skillid, false);
  if (treasureSkill) treasureSkill->Init(role, SkillConst::Group_Treasure, TreasureId, false);
  const SkillTemp* st = treasureSkill ? treasureSkill->CachedTemp() : nullptr;
  // No skill counts as known and stirs nothing; a skill with a row is known by its tickBy; a skill
  // whose row is absent stays unknown, so StirBits sets all bits.
  skillKnown_ = !treasureSkill || st;
  if (st) skillTick_ = st->tickBy;
  StirMask::TreasuresChanged();
  return treasureSkill;
}

void TreasureData::OnAdd() {
  StirMask::TreasuresChanged();
  BattleTick::Tick(BattleTick::Tick_GetTreasure, AbilityLinks::Role(), shared_from_this());
}

void TreasureData::OnRemove() {
  StirMask::TreasuresChanged();
  BattleTick::Tick(BattleTick::Tick_RemoveTreasure, AbilityLinks::Role(), shared_from_this());
}

bool TreasureData::Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  const SkillTemp* st = TSkill() ? treasureSkill->Temp() : nullptr;
  // Of the checks below only the skill's own tick type can pass for most ticks.
  if (!st || st->tickBy != type) return false;
  auto skill = treasureSkill;  // held: its effect may remove this treasure
  if (st->contick != BattleTick::TickCon_All && !BattleTick::TickCondition(st->contick, AbilityLinks::Role(), ticker))
    return false;
  if (type == BattleTick::Tick_GetTreasure) {
    // The gained treasure is compared by address, not by TreasureId, so a second copy with the
    // same id does not fire for this one's gain.
    const auto* gained = std::get_if<WorldPtr<TreasureData>>(&obj);
    if (!gained || gained->get() != this) return false;
  }
  return skill->CheckTick(type, ticker, obj);
}

int TreasureData::GetTickCount() {
  auto skill = TSkill();
  return skill ? skill->TickCount : 0;
}

std::string TreasureData::GetDesc() const {
  const TreasureTemp* t = Temp();
  const SkillTemp* st = t ? AbilityLinks::Skill(t->skillid) : nullptr;
  if (!st) return {};
  auto parm = [st](size_t i) { return st->parm[i]; };
  return DescUtils::Fill(st->desc, st->parm.size(), {{"$atk", parm}, {"$", parm}});
}

}  // namespace pelto
