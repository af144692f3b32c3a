/*
 * Turns ids, uids and cell numbers into table rows, units and run state, keeping no state of its
 * own. Rows come from the registered ConfigManager, and the battle in progress comes from
 * BattleUtil. Role() falls back to the profile's player when the battle gives no role; Run(),
 * RoleAttr() and Layer() build on it, so they also work between battles. With neither battle nor
 * run, unit and run look-ups give neutral answers such as null, 0 or an empty list.
 */
#include "abilities/AbilityLinks.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/BattleUtil.h"
#include "config/ConfigManager.h"
#include "items/RoleExData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

namespace {
ConfigManager& Cfg() { return ConfigManager::Registered(); }
// The current layer, not held; null outside a battle (never creates one).
BattleData* CurrentLayer() { return BattleUtil::Layer(); }
}  // namespace

const SkillTemp* AbilityLinks::Skill(int id) { return Cfg().SkillConfig.Get(id); }
const BuffTemp* AbilityLinks::Buff(int id) { return Cfg().BuffConfig.Get(id); }
const CardTemp* AbilityLinks::Card(int id) { return Cfg().CardConfig.Get(id); }
const TreasureTemp* AbilityLinks::Treasure(int id) { return Cfg().TreasureConfig.Get(id); }
const ElementTemp* AbilityLinks::Element(int id) { return Cfg().ElementConfig.Get(id); }
const KillSkillTemp* AbilityLinks::KillSkill(int id) { return Cfg().KillSkillConfig.Get(id); }

std::vector<const BookTemp*> AbilityLinks::Books() {
  std::vector<const BookTemp*> out;
  for (const BookTemp& b : Cfg().BookConfig.Values()) out.push_back(&b);
  return out;
}

WorldPtr<RoleData> AbilityLinks::Role() {
  // A battle that has no role yet does not end the search: the profile's player is asked next.
  if (BattleMgr* battle = BattleUtil::Mgr())
    if (const auto& role = battle->Role) return role;
  const auto& player = GameData::Player();
  return player ? player->Role : nullptr;
}

RoleExData* AbilityLinks::Run() {
  auto role = Role();
  return role ? role->Exdata.get() : nullptr;
}

int AbilityLinks::RoleAttr(int k) {
  auto role = Role();
  return role ? role->Attr.GetAttr(k) : 0;
}

WorldPtr<BattleData> AbilityLinks::Battle() {
  BattleMgr* battle = BattleUtil::Mgr();
  return battle ? battle->Bdata : nullptr;
}

bool AbilityLinks::InBattle() { return CurrentLayer() != nullptr; }

bool AbilityLinks::HasTimeline() {
  BattleMgr* battle = BattleUtil::Mgr();
  return battle && battle->ActMgr != nullptr;
}

WorldPtr<BattleUnitData> AbilityLinks::UnitByUid(const std::string& uid) {
  if (uid.empty()) return nullptr;
  // Inside a battle this answer is final: a null is not retried against the profile's role.
  if (InBattle()) return BattleUtil::GetBattleUnitByUid(uid);
  auto role = Role();
  return role && role->Uid == uid ? role : nullptr;
}

WorldPtr<BattleUnitData> AbilityLinks::UnitByUid(const std::string& uid, const WorldWeakPtr<BattleUnitData>& held) {
  if (uid.empty()) return nullptr;
  WorldPtr<BattleUnitData> unit = held.lock();
  // A held unit that is gone, or that now has another uid, cannot be the answer, so the uid
  // decides.
  if (!unit || unit->Uid != uid) return UnitByUid(uid);
  BattleMgr* battle = BattleUtil::Mgr();
  // Being alive in memory is not enough: the weak pointer can still lock after the unit has left
  // MonList while something else holds it. Membership is therefore checked before the held unit is
  // returned.
  if (BattleData* bdata = battle ? battle->Bdata.get() : nullptr) {
    if (battle->Role == unit) return unit;
    for (const auto& mon : bdata->MonList)
      if (mon == unit) return unit;
  } else if (Role() == unit) {
    return unit;
  }
  return UnitByUid(uid);
}

WorldPtr<BattleUnitData> AbilityLinks::UnitByIndex(int index) {
  return InBattle() ? BattleUtil::GetBattleUnitByIndex(index) : nullptr;
}

std::vector<WorldPtr<MonsterData>> AbilityLinks::Monsters() {
  auto bdata = Battle();
  return bdata ? bdata->MonList : std::vector<WorldPtr<MonsterData>>{};
}

int AbilityLinks::Layer() {
  if (BattleData* bdata = CurrentLayer()) return bdata->BattleLayer;
  auto role = Role();
  // Without a run the layer is 1, not 0.
  return role ? role->GameLayer : 1;
}

int AbilityLinks::Round() {
  BattleMgr* battle = BattleUtil::Mgr();
  // With no round the result is 0, so a per-round bonus such as Skill_188's P0 + P1 x round
  // shrinks to P0: 5 + 2 x 0 = 5.
  return battle && battle->Round ? battle->Round->CurRound : 0;
}

bool AbilityLinks::IsClosed(int index) {
  BattleData* bdata = CurrentLayer();
  return bdata && bdata->IsClosed(index);
}

}  // namespace pelto
