#include "units/MonsterData.h"

#include <algorithm>

#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "actions/RoleGetGoldAction.h"
#include "actions/UnitAttackAction.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "app/Util.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/BattleTick.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "config/MonsterTemp.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"
#include "units/UnitConst.h"

namespace pelto {
namespace {
// The run's difficulty level: the profile's role's GameLevel.
int RunLevel() {
  if (GameData::Player() && GameData::Player()->Role) return GameData::Player()->Role->GameLevel;
  return 0;
}

// list[index], or 0 (logged) when the table has no entry for it.
int GrowthAt(const std::vector<int>& list, int index, const char* field) {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
  platform::Log::Error(std::string("GameTemp.") + field + " has no entry for difficulty " + std::to_string(index));
  return 0;
}

// The current layer and round; null outside a battle (never creates one).
std::shared_ptr<BattleData> Layer() { return BattleMgr::Exists() ? BattleMgr::Inst().Bdata : nullptr; }
std::shared_ptr<BattleRound> Round() { return BattleMgr::Exists() ? BattleMgr::Inst().Round : nullptr; }

// base + (grade * (layer - 1) * add + 100) / 100, truncating toward zero.
int Grown(int base, int grade, int layer, int add) { return base + (grade * (layer - 1) * add + 100) / 100; }
}  // namespace

std::shared_ptr<MonsterData> MonsterData::Create(int id, int layer) {
  Init();
  Uid = Util::GetUniqueId();
  UnitId = id;
  UnitType = UnitConst::Type_Mon;
  auto self = SelfAs<MonsterData>();
  const MonsterTemp* t = Temp();
  if (!t) return self;

  int g = RunLevel();
  int grade = t->level;
  const GameTemp& game = GameTemp::Inst();
  int hpAdd = GrowthAt(game.monHpAdd, g, "monHpAdd");
  int atkAdd = GrowthAt(game.monAtkAdd, g, "monAtkAdd");
  int atk = Grown(t->atk, grade, layer, atkAdd);

  Attr = AttrData(Uid);
  Attr.SetAttr(AttrConst::HpMax, 999, true);
  Attr.SetAttr(AttrConst::Hp, Grown(t->hp, grade, layer, hpAdd), true);
  Attr.SetAttr(AttrConst::Atk, atk, true);
  Attr.SetAttr(AttrConst::Def, atk / 2, true);
  maxAct = t->speed + g;

  AttackSkill = MakeSkill(t->atkskill);
  for (int s : t->skill) {
    if (s == 0) continue;
    if (auto skill = MakeSkill(s + g)) AddSkill(skill);
  }
  auto bdata = Layer();
  if (grade == UnitConst::Mon_Normal && bdata && bdata->MapSkillId != -1) {
    if (auto skill = MakeSkill(bdata->MapSkillId)) AddSkill(skill);
  }
  return self;
}

std::shared_ptr<SkillData> MonsterData::MakeSkill(int id) {
  auto skill = SkillCreater::Inst().CreateSkill(id, false);
  if (skill) skill->Init(SelfAs<BattleUnitData>(), 3, UnitId, false);
  return skill;
}

void MonsterData::SetPos(int index) {
  BaseUnitData::SetPos(index);
  auto bdata = Layer();
  if (!bdata) {
    IsShow = true;  // no battle: no cell is closed
    return;
  }
  IsShow = !bdata->IsClosed(index);
}

void MonsterData::Show() {
  IsShow = true;
  auto self = SelfAs<MonsterData>();
  BattleTick::Tick(BattleTick::Tick_MonShow, self, TickObj{self});
}

void MonsterData::SetCurAct(int v) {
  curAct = std::max(0, v);
  auto self = SelfAs<MonsterData>();
  if (curAct >= maxAct) {
    if (auto round = Round()) round->AddActMon(self);
  }
  EventCenter::Inst().DispatchEvent(EventNames::UpdateMonAct, self);
}

void MonsterData::SetMaxAct(int v) {
  maxAct = std::max(2, v);
  EventCenter::Inst().DispatchEvent(EventNames::UpdateMonAct, SelfAs<MonsterData>());
}

void MonsterData::MonAttack() {
  if (curAct >= maxAct) UnitAttackAction::Create(SelfAs<MonsterData>());
}

void MonsterData::Dead() {
  const MonsterTemp* t = Temp();
  if (!t) return;
  if (RandomUtil::RandomMax(1, 100) < 2) return;  // one in a hundred drops nothing
  int gold = RandomUtil::RandomMax(2, 4) * t->level;
  RoleGetGoldAction::Create(gold, PosIndex);
}

const MonsterTemp* MonsterData::Temp() {
  if (!temp) temp = AppMain::Inst().ConfigMgr()->MonsterConfig.Get(UnitId);
  return temp;
}

}  // namespace pelto
