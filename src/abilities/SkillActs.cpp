/*
 * Gives skills one set of helpers for effects and for reading the tick payload. Phys, PhysBare,
 * TrueBare and Heal differ in sign, damage type and the attack flag, and all go through Hit, which
 * picks between queueing and applying at once; Attr, Soul and Gold make the same choice
 * themselves. The payload readers build on each other, from Number to Target to TargetMon and from
 * Card to CardType, and answer a wrong payload with null or -1.
 */
#include "abilities/SkillActs.h"

#include <algorithm>
#include <typeinfo>

#include "abilities/AbilityLinks.h"
#include "abilities/BuffCreater.h"
#include "abilities/BuffData.h"
#include "actions/ManyUnitHitAction.h"
#include "actions/RoleChangeAttrAction.h"
#include "actions/RoleChangeSoulAction.h"
#include "actions/RoleGetGoldAction.h"
#include "actions/UnitChangeAttrAction.h"
#include "actions/UnitHitAction.h"
#include "config/CardTemp.h"
#include "items/CardData.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"
#include "units/RoleUtils.h"
#include "units/UnitConst.h"

namespace pelto {

// Between battles (a treasure gained at the start of a run) there is no
// timeline to queue on: the change is applied at once instead of being lost.

void SkillActs::Hit(const Unit& owner, const Unit& target, int num, int type, bool addatk, HitCallback cb) {
  if (!target) return;
  auto dmg = DmgUtil::GetDmg(owner, num, type, DmgConst::Effect_Normal, addatk);
  if (!AbilityLinks::HasTimeline()) {
    // The callback runs after the hit in this branch too, so a caller's follow-up sees the changed
    // target.
    target->OnHit(dmg);
    if (cb) cb(target);
    return;
  }
  UnitHitAction::Create(target, dmg, std::move(cb));
}

void SkillActs::Phys(const Unit& owner, const Unit& target, int n, HitCallback cb) {
  // Losses are negative and healing positive, so callers pass plain amounts: n = 5 becomes -5
  // here, while Heal keeps 5.
  Hit(owner, target, -n, DmgConst::Type_phy, true, std::move(cb));
}

void SkillActs::PhysBare(const Unit& owner, const Unit& target, int n) {
  Hit(owner, target, -n, DmgConst::Type_phy, false);
}

void SkillActs::TrueBare(const Unit& owner, const Unit& target, int n) {
  Hit(owner, target, -n, DmgConst::Type_true, false);
}

void SkillActs::Heal(const Unit& owner, const Unit& unit, int n) { Hit(owner, unit, n, DmgConst::Type_RecvHp, true); }

void SkillActs::AllHit(const MonList& list, const WorldPtr<Damage>& d) { ManyUnitHitAction::Create(list, d); }

void SkillActs::AllPhys(const Unit& owner, const MonList& list, int n, bool addatk) {
  // The damage is worked out once from the owner, and that one object goes out with the whole
  // list.
  AllHit(list, DmgUtil::GetDmg(owner, -n, DmgConst::Type_phy, DmgConst::Effect_Normal, addatk));
}

void SkillActs::Armour(int n) { Attr(AbilityLinks::Role(), AttrConst::Def, n); }

void SkillActs::Attr(const Unit& unit, int k, int n) {
  if (!unit || n == 0) return;
  if (!AbilityLinks::HasTimeline()) unit->Attr.ChangeAttr(k, n);
  else if (unit->UnitType == UnitConst::Type_Role) RoleChangeAttrAction::Create(k, n, true);
  else UnitChangeAttrAction::Create(unit, k, n, true);
}

void SkillActs::Soul(int n) {
  if (AbilityLinks::HasTimeline()) RoleChangeSoulAction::Create(n, -1);
  else RoleUtils::AddSoul(n);
}

void SkillActs::Gold(int n) {
  if (AbilityLinks::HasTimeline()) RoleGetGoldAction::Create(n, -1);
  else RoleUtils::AddGold(n, false);
}

void SkillActs::Draw(int n) {
  // Every draw takes a card off the piles, into the hand or (refused) out of
  // play, so a count past the cards in the piles draws nothing more.
  RoleExData* run = AbilityLinks::Run();
  // Counted before the loop, since drawing changes the piles; without a run the limit is 0.
  std::size_t inPiles = run ? run->UnUseCardList.size() + run->UsedCardList.size() : 0;
  // A negative n is raised to 0 before the cast, which would otherwise make it huge. With n = 5,
  // two unused cards and one used card, three draws are made.
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(0, n)) && i < inPiles; ++i) RoleExUtils::PutCard();
}

WorldPtr<BuffData> SkillActs::AddBuff(const Unit& unit, int buffId, int times, std::vector<int> vars) {
  if (!unit) return nullptr;
  auto buff = BuffCreater::Inst().CreateBuff(buffId);
  // The result is null for a missing unit or when no buff was created, so callers that use it must
  // check.
  if (buff) buff->AddBuff(unit, times, std::move(vars));
  return buff;
}

// Points into obj, so it is valid only while obj lives and still holds the number; null keeps "no
// number" apart from 0.
const int* SkillActs::Number(const TickObj& obj) { return std::get_if<int>(&obj); }

SkillActs::Unit SkillActs::Target(const TickObj& obj) {
  const int* index = Number(obj);
  return index ? AbilityLinks::UnitByIndex(*index) : nullptr;
}

// The null test must come first, because typeid on a dereferenced null pointer throws.
SkillActs::Mon SkillActs::AsMon(const Unit& u) {
  // A monster of the plain class, the usual case, needs no search of the class tree.
  if (u && typeid(*u) == typeid(MonsterData)) return std::static_pointer_cast<MonsterData>(u);
  // Finds classes derived from MonsterData, and gives null for other units and for a null u.
  return std::dynamic_pointer_cast<MonsterData>(u);
}

SkillActs::Mon SkillActs::TargetMon(const TickObj& obj) { return AsMon(Target(obj)); }

WorldPtr<CardData> SkillActs::Card(const TickObj& obj) {
  const auto* card = std::get_if<WorldPtr<CardData>>(&obj);
  return card ? *card : nullptr;
}

WorldPtr<ElementData> SkillActs::Element(const TickObj& obj) {
  const auto* ele = std::get_if<WorldPtr<ElementData>>(&obj);
  return ele ? *ele : nullptr;
}

int SkillActs::CardType(const TickObj& obj) {
  auto card = Card(obj);
  const CardTemp* t = card ? card->Temp() : nullptr;
  return t ? t->type : -1;
}

int SkillActs::HandCount(int type) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return 0;
  int n = 0;
  for (const auto& c : run->HandCardList) {
    const CardTemp* t = c->Temp();
    if (t && t->type == type) ++n;
  }
  return n;
}

}  // namespace pelto
