#include <algorithm>
#include <cstddef>

#include "abilities/BuffData.h"
#include "abilities/SkillData.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "config/BuffTemp.h"
#include "config/SkillTemp.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/RoleData.h"
#include "units/UnitConst.h"
#include "units/UnitLinks.h"
#include "units/UnitUtils.h"

// The units' operations that walk their skills, buffs and treasures: they are
// the framework's unit tick and buff bookkeeping, so they are built here, with
// the skills and buffs they call, rather than in units/ below them.

namespace pelto {

namespace {
// A treasure the role's tick of that type has to call (a null entry counts).
bool TreasureStirs(const WorldPtr<TreasureData>& t, int type) { return !t || t->Stirs(type); }
}  // namespace

bool BattleUnitData::stirsWalk(int type, std::uint64_t now) const {
  const bool acts = UnitType == UnitConst::Type_Mon;  // only a monster's skills answer its ticks
  bool every = false;                                 // a row not yet read or a buff used up: every type
  bool answers = false;                               // for a type no bit stands for
  std::uint32_t mask = 0;
  for (const auto& skill : SkillList) {
    if (!skill || skill->IsRemove) continue;
    const SkillTemp* st = skill->CachedTemp();
    if (!st) {
      every = true;
      break;
    }
    if (!acts) continue;
    mask |= StirMask::Bit(st->tickBy);
    answers |= st->tickBy == type;
  }
  for (size_t i = 0; i < BuffList.size() && !every; ++i) {
    const auto& buff = BuffList[i];
    const BuffTemp* bt = buff ? buff->CachedTemp() : nullptr;
    if (!bt || buff->Times() <= 0) {
      every = true;
      break;
    }
    mask |= StirMask::Bit(bt->ticktype);
    answers |= bt->ticktype == type;
  }
  if (every) mask = ~std::uint32_t{0};
  stirs_.Keep(mask, now);
  buffsLive_ = !every;
  return every || answers;
}

void BattleUnitData::answerTick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  // Made only when a skill or buff needs it.
  WorldPtr<BattleUnitData> self;
  auto me = [&]() -> const WorldPtr<BattleUnitData>& {
    if (!self) self = SelfUnit();
    return self;
  };
  // Skills first. The walk is by index: a skill may add or remove skills.
  for (size_t i = 0; i < SkillList.size(); ++i) {
    const SkillTemp* st = SkillList[i] && !SkillList[i]->IsRemove ? SkillList[i]->Temp() : nullptr;
    if (!st || st->tickBy != type) continue;
    auto skill = SkillList[i];
    if (st->contick != TickConst::TickCon_All && !TickConst::TickCondition(st->contick, me(), ticker)) continue;
    if (UnitType != UnitConst::Type_Mon) continue;
    if (skill->CheckTick(type, ticker, obj)) UnitLinks::ShowSkillName(me(), st->name);
  }
  for (size_t i = 0; i < BuffList.size(); ++i) {
    const BuffTemp* bt = BuffList[i] ? BuffList[i]->Temp() : nullptr;
    if (!bt || bt->ticktype != type) continue;
    auto buff = BuffList[i];
    bool allowed = bt->contick == 0 || (bt->contick == 1 && ticker == me());
    if (allowed) buff->Tick(type, obj);
  }
  // A buff used up, made or added moves the count on: while the mask is
  // current and was worked out with every buff read and live, none is used up.
  if (!stirs_.Current(StirMask::Now().units) || !buffsLive_) CheckRemoveBuff();
}

void BattleUnitData::AddBuff(const WorldPtr<BuffData>& buff) {
  const BuffTemp* bt = buff ? buff->Temp() : nullptr;
  if (!bt) return;
  if (bt->addtype == 1) {
    if (auto held = GetBuffById(buff->BuffId)) {
      held->SetTimes(held->Times() + buff->Times());
      return;
    }
  } else if (bt->addtype != 0) {
    return;
  }
  BuffList.push_back(buff);
  StirMask::UnitsChanged();
  EventCenter::Inst().DispatchEvent(EventNames::BuffChangeCount, Uid);
}

void BattleUnitData::RemoveBuff(WorldPtr<BuffData> buff) {
  auto it = std::find(BuffList.begin(), BuffList.end(), buff);
  if (it == BuffList.end()) return;
  const BuffTemp* bt = buff->Temp();
  if (platform::Log::Wanted()) platform::Log::Info("移除buff " + (bt ? bt->name : std::string()));
  buff->RemoveTick(TickObj{});
  // RemoveTick may have changed the list; look the buff up again.
  it = std::find(BuffList.begin(), BuffList.end(), buff);
  if (it != BuffList.end()) BuffList.erase(it);
  EventCenter::Inst().DispatchEvent(EventNames::BuffChangeCount, Uid);
}

void BattleUnitData::CheckRemoveBuff() {
  if (std::none_of(BuffList.begin(), BuffList.end(), [](auto& b) { return b->Times() <= 0; })) return;
  buffRemoveCache.clear();
  for (auto& buff : BuffList)
    if (buff->Times() <= 0) buffRemoveCache.push_back(buff);
  // RemoveBuff may tick again and reuse the cache; walk a copy.
  auto removals = buffRemoveCache;
  for (auto& buff : removals) RemoveBuff(buff);
}

WorldPtr<BuffData> BattleUnitData::GetBuffById(int id) const {
  for (auto& buff : BuffList)
    if (buff->BuffId == id) return buff;
  return nullptr;
}

WorldPtr<BuffData> BattleUnitData::GetBuffByUid(const std::string& uid) const {
  for (auto& buff : BuffList)
    if (buff->BuffUid == uid) return buff;
  return nullptr;
}

void BattleUnitData::AddSkill(const WorldPtr<SkillData>& skill) {
  if (!skill) return;
  SkillList.push_back(skill);
  StirMask::UnitsChanged();
  UnitLinks::Tick(TickConst::Tick_Get, SelfUnit(), TickObj{skill});
}

void BattleUnitData::RemoveSkill(WorldPtr<SkillData> skill) {
  auto it = std::find(SkillList.begin(), SkillList.end(), skill);
  if (it == SkillList.end()) return;
  SkillList.erase(it);
  UnitLinks::Tick(TickConst::Tick_Remove, SelfUnit(), TickObj{skill});
}

void BattleUnitData::RemoveSkillById(int id) {
  for (auto& skill : SkillList) {
    if (skill->SkillId == id) {
      RemoveSkill(skill);
      return;
    }
  }
}

std::vector<WorldPtr<BuffData>> UnitUtils::GetShowBuffList(const std::vector<WorldPtr<BuffData>>& list) {
  std::vector<WorldPtr<BuffData>> out;
  for (auto& buff : list) {
    const BuffTemp* t = buff ? buff->Temp() : nullptr;
    if (t && t->ishow == 1) out.push_back(buff);
  }
  return out;
}

bool RoleData::treasuresStir(int type, std::uint64_t now) {
  if (!Exdata) return false;
  const bool kept =
      treasureStirs_.Current(now) && stirsOf_ == Exdata.get() && stirsCount_ == Exdata->TreasureList.size();
  if (kept && StirMask::Fits(type)) return treasureStirs_.Has(type);
  return treasuresWalk(type);
}

bool RoleData::treasuresWalk(int type) {
  const auto& list = Exdata->TreasureList;
  std::uint32_t mask = 0;
  for (const auto& t : list) mask |= t ? t->StirBits() : ~std::uint32_t{0};
  treasureStirs_.Keep(mask, StirMask::Now().treasures);
  stirsOf_ = Exdata.get();
  stirsList_ = &list;
  stirsCount_ = list.size();
  if (StirMask::Fits(type)) return treasureStirs_.Has(type);
  return std::any_of(list.begin(), list.end(), [type](const auto& t) { return TreasureStirs(t, type); });
}

void RoleData::tickAnswered(StirMask::Counts& now, int type, const WorldPtr<BattleUnitData>& ticker,
                            const TickObj& obj) {
  if (Stirs(type, now.units)) answerTick(type, ticker, obj);
  // Read after the unit's part: what it did may have moved the count.
  if (treasuresStir(type, now.treasures)) treasurePass(type, ticker, obj);
}

void RoleData::treasurePass(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  // The treasures of this pass, from the last to the first. A nested pass
  // (a tick raised while one reacts) copies its own above this one's, so
  // this pass neither skips nor repeats a treasure; one removed meanwhile is
  // skipped. Those after the last one that stirs are passed over before
  // anything runs, so the copy ends with it. Read by index: a nested pass
  // may move the stack.
  const auto& live = Exdata->TreasureList;
  size_t end = live.size();
  while (end > 0 && !TreasureStirs(live[end - 1], type)) --end;
  if (end == 0) return;
  const size_t base = passStack_.size();
  passStack_.insert(passStack_.end(), live.begin(), live.begin() + static_cast<std::ptrdiff_t>(end));
  struct Nest {
    std::vector<WorldPtr<TreasureData>>& stack;
    size_t base;
    ~Nest() { stack.resize(base); }
  } nest{passStack_, base};
  for (size_t i = base + end; i-- > base;) {
    if (!TreasureStirs(passStack_[i], type)) continue;  // its Tick would find nothing to do
    auto& held = Exdata->TreasureList;
    if (std::find(held.begin(), held.end(), passStack_[i]) == held.end()) continue;
    WorldPtr<TreasureData> t = passStack_[i];
    if (t->Tick(type, ticker, obj)) EventCenter::Inst().DispatchEvent(EventNames::TickTreasure, t);
    if (!t->IsRemove) continue;
    RoleExUtils::RemoveTreasure(t);
    treasureStirs_.Drop();  // kept if the removal was refused, and it may have been set directly
  }
}

void RoleData::OnNextLayer() {
  if (Exdata) Exdata->OnNextLayer();
  Attr.SetAttr(AttrConst::Def, 0, true);
  std::vector<WorldPtr<BuffData>> layerBuffs;
  for (auto& buff : BuffList) {
    const BuffTemp* bt = buff->Temp();
    if (bt && bt->removetype == 1) layerBuffs.push_back(buff);
  }
  for (auto& buff : layerBuffs) RemoveBuff(buff);
  RoleExUtils::RemoveAllHandCards(true);
}

}  // namespace pelto
