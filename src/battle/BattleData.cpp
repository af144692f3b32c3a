/*
 * Generates one battle layer, then keeps its grid state and unit lists in step as cells open,
 * elements are used and monsters die. Create sets the layer and level that Build works from; Build
 * draws unit ids from the layer's row and scatters the units over a fully closed grid. A tap
 * enters through UseGrid, which opens cells, uses an element or asks for a tip screen. Opening and
 * killing both rebuild the locks from the shown monsters, and the last kill swaps the closed door.
 * Events and battle ticks tell others of each change.
 */
#include "battle/BattleData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "abilities/AbilityViews.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/BattleTick.h"
#include "battle/BattleUtil.h"
#include "battle/MapConst.h"
#include "battle/Outlets.h"
#include "battle/Screens.h"
#include "battle/UnitRangeUtils.h"
#include "config/ConfigManager.h"
#include "config/LayerRows.h"
#include "config/TipWords.h"
#include "items/ElementData.h"
#include "items/ElementFuns.h"
#include "items/RoleExData.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/GameAnaData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/BattleConst.h"
#include "units/IntUtils.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"
#include "units/StirMask.h"
#include "units/UnitConst.h"

namespace pelto {
namespace {
constexpr int kOpenGridSound = 21;

ConfigManager& Cfg() { return *AppMain::Inst().ConfigMgr(); }

RoleExData* Ex() {
  auto& p = GameData::Player();
  return p && p->Role ? p->Role->Exdata.get() : nullptr;
}

bool OnLayer(const std::vector<int>& range, int layer) {
  return range.size() >= 2 && range[0] <= layer && layer <= range[1];
}

// A count drawn from a [min, max] pair, both ends included.
int DrawCount(const std::vector<int>& range) {
  if (range.empty()) return 0;
  return RandomUtil::RandomMax(range[0], range.size() > 1 ? range[1] : range[0]);
}

// The payload is passed on as it is: the center builds an event only when
// someone listens.
template <typename... P>
void Raise(const char* name, const P&... payload) {
  EventCenter::Inst().DispatchEvent(name, payload...);
}

template <typename T>
bool Contains(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// The first unit of the list on the cell, or null.
template <typename T>
const WorldPtr<T>* UnitOn(const std::vector<WorldPtr<T>>& list, int index) {
  // The pointer returned leads into the list itself, so it holds only until the list changes; a
  // caller that acts on the unit copies it first.
  for (auto& unit : list)
    if (unit->PosIndex == index) return &unit;
  return nullptr;
}

}  // namespace

BattleData& BattleData::Create(int layer, int level) {
  BattleLayer = layer;
  BattleLevel = level;
  if (platform::Log::Wanted())
    platform::Log::Info("进入 难度:" + std::to_string(level) + " 层数:" + std::to_string(layer));
  Outlets::Analytics().EnterLayer(level, layer);
  return *this;
}

const BattleTemp* BattleData::Temp() {
  // Looked up once and kept, so BattleLayer must be set before the first call. A missing row stays
  // null and is looked up again next time.
  if (!temp) temp = Cfg().BattleConfig.Get(BattleLayer);
  return temp;
}

// GoldAdd is added on reading, so rewardGold keeps the layer's own amount and a later change of
// the attribute still counts.
int BattleData::RewardGold() const {
  auto& p = GameData::Player();
  int add = p && p->Role ? p->Role->Attr.GetAttr(AttrConst::GoldAdd) : 0;
  return IntUtils::Add(rewardGold, add, "layer reward");
}

// ---- generation ----

void BattleData::Build() {
  rewardGold = BattleLayer / 3 + 10;
  EleList.clear();
  MonList.clear();
  CloseList.clear();
  LockList.clear();
  // Skill, elements, monsters and cells draw random numbers in this order; moving one changes the
  // layer that the same random sequence gives.
  buildMapSkill();
  const std::vector<int> eleIds = buildElementIds();
  EleList.reserve(eleIds.size());
  for (int id : eleIds) {
    auto ele = MakeWorldPtr<ElementData>();
    ele->Create(id, -1);
    EleList.push_back(std::move(ele));
  }
  const std::vector<int> monIds = buildMonsterIds();
  MonList.reserve(monIds.size());
  for (int id : monIds) {
    auto mon = MakeWorldPtr<MonsterData>();
    mon->Create(id, BattleLayer);
    MonList.push_back(std::move(mon));
  }
  randomAllPos();
}

void BattleData::buildMapSkill() {
  MapSkillId = -1;
  if (BattleLevel != BattleConst::Level_Max) return;
  // Ten layers to a band: layers 1 to 10 give 1, layer 11 gives (11 - 1) / 10 + 1 = 2.
  int band = (BattleLayer - 1) / 10 + 1;
  std::vector<int> ids;
  for (auto& s : Cfg().SkillConfig.Values())
    if (s.grouptype == 5 && s.level == band) ids.push_back(s.id);
  if (!ids.empty()) MapSkillId = ids[RandomUtil::Random(0, static_cast<int>(ids.size()))];
}

std::vector<int> BattleData::buildElementIds() {
  const BattleTemp* t = Temp();
  std::vector<int> ids;
  if (!t) return ids;
  int count2 = DrawCount(t->ele2);
  int count3 = DrawCount(t->ele3);
  int count5 = DrawCount(t->ele5);
  // Type-0 rows whose layer list starts with 0 go onto the layer without a draw and do not count
  // towards elecount.
  for (auto& e : Cfg().ElementConfig.Values())
    if (e.type == 0 && !e.layer.empty() && e.layer[0] == 0) ids.push_back(e.id);
  auto append = [&](int type, int count) {
    for (int id : RandomEleIdsByType(type, count, BattleLayer, nullptr)) ids.push_back(id);
  };
  // A zero count must be skipped here, because RandomEleIdsByType raises it to one and would still
  // place an element.
  if (count2 != 0) append(2, count2);
  if (count3 != 0) append(3, count3);
  if (count5 != 0) append(5, count5);
  // Type 1 fills what the other types left: elecount 9 with counts 2, 1 and 1 leaves 5.
  append(1, IntUtils::Clamp(std::int64_t{t->elecount} - count2 - count3 - count5, "type-1 element count"));

  RoleExData* ex = Ex();
  // r is 0 to 99, so a ShopRate of 30 places a shop on 30 of 100 rolls. A shop resets the rate to
  // 0; a miss goes through AddShopRate, for the next roll to use.
  int r = RandomUtil::Random(0, 100);
  if (ex && r < ex->ShopRate) {
    ids.push_back(UnitConst::EleId_Shop);
    ex->ShopRate = 0;
  } else if (ex) {
    ex->AddShopRate();
  }
  return ids;
}

std::vector<int> BattleData::buildMonsterIds() {
  const BattleTemp* t = Temp();
  std::vector<int> ids;
  if (!t) return ids;
  auto append = [&](int grade, int count) {
    for (int id : RandomMonIdsByType(grade, BattleLayer, count)) ids.push_back(id);
  };
  // Hard and boss monsters are part of moncount: 5 with 1 hard and 1 boss leaves 3 normal. A count
  // of zero or less draws none.
  append(UnitConst::Mon_Normal,
         IntUtils::Clamp(std::int64_t{t->moncount} - t->hardcount - t->bosscount, "normal monster count"));
  append(UnitConst::Mon_Hard, t->hardcount);
  append(UnitConst::Mon_Boss, t->bosscount);
  return ids;
}

void BattleData::randomAllPos() {
  std::vector<int> free(UnitRangeUtils::GetAllRange());
  CloseList = free;
  auto place = [&](BaseUnitData& unit) {
    if (free.empty()) {
      // Ruled out before the battle starts (at most 16 units per layer).
      platform::Log::Error("no free cell for unit " + std::to_string(unit.UnitId));
      return;
    }
    int i = RandomUtil::Random(0, static_cast<int>(free.size()));
    int cell = free[i];
    free.erase(free.begin() + i);
    unit.SetPos(cell);
  };
  for (auto& ele : EleList) place(*ele);
  for (auto& mon : MonList) place(*mon);
}

std::vector<int> BattleData::RandomEleIdsByType(int type, int count, int layer, const std::vector<int>* exclude) {
  int n = std::max(1, count);
  const auto& fit =
      WorldLocal<LayerRows<ElementTemp>>().Of(Cfg().ElementConfig, type, layer, [&](const ElementTemp& e) {
        return e.type == type && OnLayer(e.layer, layer);
      });
  std::vector<const ElementTemp*> cands;
  cands.reserve(fit.size());
  for (const ElementTemp* e : fit)
    if (!exclude || !Contains(*exclude, e->id)) cands.push_back(e);
  std::vector<int> out;
  for (int k = 0; k < n && !cands.empty(); ++k) {
    // Rates are at most 10000 each; their sum is held to what the draw takes.
    std::int64_t sum = 0;
    for (auto* c : cands) sum += c->rate;
    int r = RandomUtil::RandomMax(0, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
    std::int64_t total = 0;
    for (size_t i = 0; i < cands.size(); ++i) {
      // Rates 30 and 70 give r from 0 to 100: up to 30 takes the first, 31 and above pass it and
      // reach 30 + 70 for the second.
      if (total + cands[i]->rate >= r) {
        out.push_back(cands[i]->id);
        cands.erase(cands.begin() + static_cast<long>(i));
        break;
      }
      total += cands[i]->rate;
    }
  }
  return out;
}

std::vector<int> BattleData::RandomMonIdsByType(int level, int layer, int count) {
  const auto& cands =
      WorldLocal<LayerRows<MonsterTemp>>().Of(Cfg().MonsterConfig, level, layer, [&](const MonsterTemp& m) {
        return m.level == level && OnLayer(m.layer, layer);
      });
  std::vector<int> out;
  if (cands.empty()) return out;
  for (int k = 0; k < count; ++k) out.push_back(cands[RandomUtil::Random(0, static_cast<int>(cands.size()))]->id);
  return out;
}

// ---- grid state ----

void BattleData::UseGrid(int index) {
  if (IsLocked(index)) {
    platform::Log::Info("锁定的格子 不能操作");
    AbilityViews::Tip(TipWords::LockedCell);
    return;
  }
  if (IsClosed(index)) {
    OpenGrid(index);
    return;
  }
  // The unit as GetUnitDataByIndex finds it: the element first.
  const BattleData* b = BattleUtil::Layer();
  if (!b) return;
  if (const WorldPtr<ElementData>* found = UnitOn(b->EleList, index)) {
    // Held by value, since using the element may erase the list entry that found points to.
    WorldPtr<ElementData> ele = *found;
    if (ele->Used) {
      AbilityViews::Tip(TipWords::UsedElement);
      return;
    }
    const ElementTemp* t = ele->Temp();
    // opentype 1 works on the tap itself; other elements, and those without a row, ask for the tip
    // screen.
    if (t && t->opentype == 1) UsedElement(ele);
    else Screens::Request(screen::EleTip{ele});
    return;
  }
  if (const WorldPtr<MonsterData>* mon = UnitOn(b->MonList, index)) Screens::Request(screen::MonTip{*mon});
}

void BattleData::OpenGrid(int index) {
  bool opened = false;
  auto open = [&](int cell) {
    if (!IsClosed(cell) || IsLocked(cell)) return;
    CloseList.Remove(cell);
    BattleTick::Tick(BattleTick::Tick_OpenGrid, nullptr, TickObj{cell});
    opened = true;
  };
  for (int cell : UnitRangeUtils::FourOf(index)) open(cell);
  open(index);
  if (opened) Outlets::Sound().PlayEffectById(kOpenGridSound);
  // By index: an element shown takes effect at once and may add units.
  for (size_t i = 0; i < EleList.size(); ++i) {
    // Tests the cell's state rather than what this call opened, so a unit added on an open cell
    // and still hidden is shown too.
    if (EleList[i]->IsShow || IsClosed(EleList[i]->PosIndex)) continue;
    WorldPtr<ElementData> ele = EleList[i];
    ele->Show();
  }
  for (size_t i = 0; i < MonList.size(); ++i) {
    if (MonList[i]->IsShow || IsClosed(MonList[i]->PosIndex)) continue;
    WorldPtr<MonsterData> mon = MonList[i];
    mon->Show();
  }
  gridUpdate();
}

void BattleData::gridUpdate() {
  gridLock();
  Raise(EventNames::UpdateGridOpen);
}

namespace {
// Bits of the cells whose unit, as BattleUtil::GetUnitDataByIndex finds it
// (the first element there, else the first monster), is not a monster.
std::uint32_t NonMonsterCells() {
  const BattleData* b = BattleUtil::Layer();
  if (!b) return 0;
  std::uint32_t seen = 0;
  std::uint32_t cells = 0;
  auto visit = [&](const BaseUnitData& unit) {
    if (!MapConst::InGrid(unit.PosIndex)) return;
    std::uint32_t bit = std::uint32_t{1} << unit.PosIndex;
    if (seen & bit) return;
    seen |= bit;
    if (unit.UnitType != UnitConst::Type_Mon) cells |= bit;
  };
  for (auto& ele : b->EleList) visit(*ele);
  for (auto& mon : b->MonList) visit(*mon);
  return cells;
}
}  // namespace

void BattleData::gridLock() {
  // Rebuilt from nothing each time, so the locks of a monster that died drop out. Only open cells
  // holding an element can lock; empty cells and monster cells do not.
  LockList.clear();
  // Neighbours are on the grid, where the closed list's bits are exact.
  const std::uint64_t lockable = NonMonsterCells() & ~CloseList.Bits();
  for (auto& mon : MonList) {
    if (!mon->IsShow) continue;
    for (int cell : UnitRangeUtils::FourOf(mon->PosIndex))
      if (lockable >> cell & 1u) LockList.push_back(cell);
  }
  // Lock and UnLock do nothing when the state holds; UnLock may use the
  // element, which may leave the list.
  for (size_t i = 0; i < EleList.size(); ++i) {
    bool lock = EleList[i]->IsShow && IsLocked(EleList[i]->PosIndex);
    if (lock == EleList[i]->IsLock) continue;
    WorldPtr<ElementData> ele = EleList[i];
    if (lock) ele->Lock();
    else ele->UnLock();
  }
  Raise(EventNames::UpdateGridLock);
}

// ---- units ----

void BattleData::UsedElement(const WorldPtr<ElementData>& ele) {
  if (!ele || ele->Used) return;
  if (ElementFuns::UseElement(ele)) RemoveElement(ele);
}

void BattleData::RemoveElement(WorldPtr<ElementData> ele) {
  const ElementTemp* t = ele->Temp();
  int hide = t ? t->hidetype : UnitConst::EleHide_None;
  // EleHide_None leaves the element in place for further taps; EleHide_Del takes it off the list;
  // other kinds stay listed but Used, so a tap only shows a tip.
  if (hide != UnitConst::EleHide_None) {
    BattleTick::Tick(BattleTick::Tick_UseEle, nullptr, TickObj{ele});
    ele->Used = true;
    if (hide == UnitConst::EleHide_Del) EleList.erase(std::remove(EleList.begin(), EleList.end(), ele), EleList.end());
  }
  Raise(EventNames::EleUsed, ele);
}

void BattleData::KillMonster(WorldPtr<MonsterData> mon) {
  // A unit no longer in the list is ignored, so a monster killed twice scores and reports once.
  if (!Contains(MonList, mon)) return;
  RoleExData* ex = Ex();
  if (ex && ex->AnaData) ex->AnaData->KillMon(mon);
  // Sent before the erase, so handlers still find the monster in MonList.
  BattleTick::Tick(BattleTick::Tick_Kill, mon, TickObj{mon});
  MonList.erase(std::remove(MonList.begin(), MonList.end(), mon), MonList.end());
  // Out of the round's queue as well, or MonAct would still let the dead monster attack.
  if (BattleMgr::Exists() && BattleMgr::Inst().Round) BattleMgr::Inst().Round->RemoveActMon(mon);

  const MonsterTemp* mt = mon->Temp();
  int closed = static_cast<int>(CloseList.size());
  if (ex && mt) {
    // The gain falls with the closed cells left: level 2, 8 closed and BattleLevel 1 give 2 * 2 *
    // (4 - 2) * 2 = 16, while 16 closed give 0. Worked in 64 bits, then clamped.
    std::int64_t gain = std::int64_t{mt->level} * 2 * (4 - closed / 4) * (BattleLevel + 1);
    ex->SetScore(IntUtils::Clamp(ex->Score() + gain, "score"));
  }

  mon->Dead();
  // The monster is off the list by now, so the cells only it locked come free.
  gridLock();
  // Tested after Dead, so a monster added there would keep the door closed.
  if (MonList.empty()) swapDoor();
  Raise(EventNames::DelMon, mon);
}

void BattleData::swapDoor() {
  auto it = std::find_if(EleList.begin(), EleList.end(),
                         [](const WorldPtr<ElementData>& e) { return e->UnitId == UnitConst::EleId_CloseDoor; });
  if (it == EleList.end()) return;
  // Kept for its cell and the EleDel event, since the erase drops the list's own reference.
  WorldPtr<ElementData> closed = *it;
  auto door = MakeWorldPtr<ElementData>();
  door->Create(UnitConst::EleId_Door, -1);
  door->SetPos(closed->PosIndex);
  EleList.erase(it);
  Raise(EventNames::EleDel, closed);
  AddElement(door);
}

void BattleData::AddElement(const WorldPtr<ElementData>& ele) {
  EleList.push_back(ele);
  Raise(EventNames::AddEle, ele);
}

void BattleData::AddMonster(const WorldPtr<MonsterData>& mon) {
  MonList.push_back(mon);
  StirMask::UnitsChanged();  // it may answer what the layer's kept mask lacks
  Raise(EventNames::AddMon, mon);
}

// num is added to shown monsters only; hidden ones keep their counter as it is.
void BattleData::UpdateMonActs(int num) {
  // Not held: the counter's update keeps the monster itself while it tells
  // of it, and leaves the list as it is.
  for (size_t i = 0; i < MonList.size(); ++i) {
    MonsterData& mon = *MonList[i];
    if (mon.IsShow) mon.SetCurAct(IntUtils::Add(mon.CurAct(), num, "action counter"));
  }
}

}  // namespace pelto
