/*
 * Gathers monster and buff operations that several effects need, built on SkillActs and the
 * battle's monster list. The two buff helpers add the role's own bonus to the requested times, and
 * the area hit and the act-counter change both choose revealed monsters through GetShowMonsters.
 */
#include "abilities/SkillUtils.h"

#include <algorithm>

#include "abilities/AbilityLinks.h"
#include "abilities/BuffConst.h"
#include "abilities/SkillActs.h"
#include "battle/BattleData.h"
#include "battle/BattleTick.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

WorldPtr<BuffData> SkillUtils::AddToxinBuffToMon(const WorldPtr<BattleUnitData>& target, int times,
                                                 bool isPassiveTick) {
  if (!target) return nullptr;
  auto buff = SkillActs::AddBuff(target, BuffConst::Toxin, times + AbilityLinks::RoleAttr(AttrConst::ToxinTimes), {});
  if (!isPassiveTick) {
    TickObj poisoned;
    // A target that is not a monster leaves the payload empty, but the tick is still raised with
    // the role as ticker.
    if (auto mon = std::dynamic_pointer_cast<MonsterData>(target)) poisoned = mon;
    BattleTick::Tick(BattleTick::Tick_UseToxin, AbilityLinks::Role(), poisoned);
  }
  return buff;
}

WorldPtr<BuffData> SkillUtils::AddBloodBuffToMon(const WorldPtr<BattleUnitData>& target, int times) {
  if (!target) return nullptr;
  return SkillActs::AddBuff(target, BuffConst::Blood, times + AbilityLinks::RoleAttr(AttrConst::BloodTimes), {});
}

void SkillUtils::ScreenAoeDmg(int num, bool hideadd) {
  auto list = hideadd ? AbilityLinks::Monsters() : GetShowMonsters();
  SkillActs::AllPhys(AbilityLinks::Role(), list, num, false);
}

std::vector<WorldPtr<MonsterData>> SkillUtils::GetShowMonsters() {
  std::vector<WorldPtr<MonsterData>> out;
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return out;
  for (const auto& m : bdata->MonList)
    if (m->IsShow) out.push_back(m);
  return out;
}

// With MaxAct 5, changenum -3 and minnum 3 the result is max(2, 3) = 3. A MaxAct already at or
// below minnum is left alone, so the floor never raises it.
bool SkillUtils::ChangeMaxAct(const WorldPtr<MonsterData>& mon, int changenum, int minnum) {
  if (!mon || minnum >= mon->MaxAct()) return false;
  mon->SetMaxAct(std::max(mon->MaxAct() + changenum, minnum));
  return true;
}

void SkillUtils::ChangeAllMonActNum(int num) {
  for (const auto& m : GetShowMonsters()) m->SetCurAct(m->CurAct() - num);
}

}  // namespace pelto
