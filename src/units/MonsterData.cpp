#include "units/MonsterData.h"

#include <algorithm>
#include <cstdint>

#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "app/Util.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "config/MonsterTemp.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/IntUtils.h"
#include "units/UnitConst.h"
#include "units/UnitLinks.h"

namespace pelto {
namespace {
// list[index], or 0 (logged) when the table has no entry for it.
int GrowthAt(const std::vector<int>& list, int index, const char* field) {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
  platform::Log::Error(std::string("GameTemp.") + field + " has no entry for difficulty " + std::to_string(index));
  return 0;
}

// base + (grade * (layer - 1) * add + 100) / 100, truncating toward zero, in
// 64 bits: the table ranges keep it well inside an int, and a result beyond
// one is held at its end (logged) rather than wrapped.
int Grown(int base, int grade, int layer, int add, const char* what) {
  std::int64_t growth = (std::int64_t{grade} * (std::int64_t{layer} - 1) * add + 100) / 100;
  return IntUtils::Clamp(base + growth, what);
}

// The monster as the WorldPtr that holds it (null when none does): it is
// a MonsterData, so no cast check is needed.
WorldPtr<MonsterData> Self(MonsterData& mon) {
  return std::static_pointer_cast<MonsterData>(mon.weak_from_this().lock());
}
}  // namespace

WorldPtr<MonsterData> MonsterData::Create(int id, int layer) {
  Init();
  Uid = Util::GetUniqueId();
  UnitId = id;
  UnitType = UnitConst::Type_Mon;
  auto self = Self(*this);
  const MonsterTemp* t = Temp();
  if (!t) return self;

  int g = UnitLinks::RunLevel();
  int grade = t->level;
  const GameTemp& game = GameTemp::Inst();
  int hpAdd = GrowthAt(game.monHpAdd, g, "monHpAdd");
  int atkAdd = GrowthAt(game.monAtkAdd, g, "monAtkAdd");
  int atk = Grown(t->atk, grade, layer, atkAdd, "monster attack");

  // Emptied in place: a fresh table is 2 KB to build and copy.
  Attr.AttrMap.clear();
  Attr.IsDead = false;
  Attr.Uid = Uid;
  Attr.SetAttr(AttrConst::HpMax, 999, true);
  Attr.SetAttr(AttrConst::Hp, Grown(t->hp, grade, layer, hpAdd, "monster hit points"), true);
  Attr.SetAttr(AttrConst::Atk, atk, true);
  Attr.SetAttr(AttrConst::Def, atk / 2, true);
  maxAct = t->speed + g;

  AttackSkill = MakeSkill(t->atkskill);
  for (int s : t->skill) {
    if (s == 0) continue;
    if (auto skill = MakeSkill(s + g)) AddSkill(skill);
  }
  int mapSkill = UnitLinks::MapSkillId();
  if (grade == UnitConst::Mon_Normal && mapSkill != -1) {
    if (auto skill = MakeSkill(mapSkill)) AddSkill(skill);
  }
  return self;
}

WorldPtr<SkillData> MonsterData::MakeSkill(int id) { return UnitLinks::MakeSkill(id, Self(*this), 3, UnitId); }

void MonsterData::SetPos(int index) {
  BaseUnitData::SetPos(index);
  IsShow = !UnitLinks::IsClosed(index);  // no battle: no cell is closed
}

void MonsterData::Show() {
  IsShow = true;
  auto self = Self(*this);
  UnitLinks::Tick(TickConst::Tick_MonShow, self, TickObj{self});
}

void MonsterData::SetCurAct(int v) {
  curAct = std::max(0, v);
  const bool full = curAct >= maxAct;
  // Asked for every monster on every step of the battle: most have no turn
  // to queue and no one hears of it.
  if (!full && EventCenter::Inst().Quiet()) return;
  auto self = Self(*this);
  if (full) UnitLinks::AddActMon(self);
  EventCenter::Inst().DispatchEvent(EventNames::UpdateMonAct, self);
}

void MonsterData::SetMaxAct(int v) {
  maxAct = std::max(2, v);
  EventCenter::Inst().DispatchEvent(EventNames::UpdateMonAct, Self(*this));
}

void MonsterData::MonAttack() {
  if (curAct >= maxAct) UnitLinks::Attack(Self(*this));
}

void MonsterData::Dead() {
  const MonsterTemp* t = Temp();
  if (!t) return;
  if (RandomUtil::RandomMax(1, 100) < 2) return;  // one in a hundred drops nothing
  int gold = RandomUtil::RandomMax(2, 4) * t->level;
  UnitLinks::GetGold(gold, PosIndex);
}

const MonsterTemp* MonsterData::Temp() {
  if (!temp) temp = ConfigManager::Registered().MonsterConfig.Get(UnitId);
  return temp;
}

}  // namespace pelto
