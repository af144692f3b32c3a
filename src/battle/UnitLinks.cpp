/*
 * Forwards calls about units to the battle, skill, action and profile code that carries them out.
 * The calls that need the current layer get it from Layer() and, when it is null, do nothing or
 * return a fixed answer.
 */
#include "units/UnitLinks.h"

#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "actions/RoleGetGoldAction.h"
#include "actions/UnitAttackAction.h"
#include "actions/UnitHitAction.h"
#include "actions/UnitShowSkillNameAction.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/BattleTick.h"
#include "battle/BattleUtil.h"
#include "items/RoleExData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
// The current layer; null outside a battle (never creates one).
WorldPtr<BattleData> Layer() { return BattleMgr::Exists() ? BattleMgr::Inst().Bdata : nullptr; }
}  // namespace

void UnitLinks::Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  BattleTick::Tick(type, ticker, obj);
}

void UnitLinks::OpenGrid(int index) {
  if (auto bdata = Layer()) bdata->OpenGrid(index);
}

// Without a layer no cell counts as closed.
bool UnitLinks::IsClosed(int index) {
  auto bdata = Layer();
  return bdata && bdata->IsClosed(index);
}

int UnitLinks::MapSkillId() {
  auto bdata = Layer();
  return bdata ? bdata->MapSkillId : -1;
}

WorldPtr<BattleUnitData> UnitLinks::UnitByUid(const std::string& uid) { return BattleUtil::GetBattleUnitByUid(uid); }

// Does nothing when there is no battle manager or it has no round yet, so the monster is not
// queued for later.
void UnitLinks::AddActMon(const WorldPtr<MonsterData>& mon) {
  if (!BattleMgr::Exists()) return;
  if (auto round = BattleMgr::Inst().Round) round->AddActMon(mon);
}

// Reads the level from the player's profile and not from the battle, so it also answers between
// battles; 0 while there is no player or role.
int UnitLinks::RunLevel() {
  if (GameData::Player() && GameData::Player()->Role) return GameData::Player()->Role->GameLevel;
  return 0;
}

// Replaces any earlier Exdata. The new object is attached before Init() runs, so whatever Init()
// reaches through the role already sees it.
void UnitLinks::NewRun(RoleData& role) {
  role.Exdata = MakeWorldPtr<RoleExData>();
  role.Exdata->Init();
}

// Init() ties the created skill to its owner and source. The result is null when no skill could be
// created for the id, so callers have to check it.
WorldPtr<SkillData> UnitLinks::MakeSkill(int id, const WorldPtr<BattleUnitData>& owner, int source, int sourceId) {
  auto skill = SkillCreater::Inst().CreateSkill(id, false);
  if (skill) skill->Init(owner, source, sourceId, false);
  return skill;
}

void UnitLinks::ShowSkillName(const WorldPtr<BattleUnitData>& unit, const std::string& name) {
  UnitShowSkillNameAction::Create(unit, name);
}

void UnitLinks::Hit(const WorldPtr<BattleUnitData>& unit, const WorldPtr<Damage>& dmg) {
  UnitHitAction::Create(unit, dmg, nullptr);
}

void UnitLinks::Attack(const WorldPtr<MonsterData>& mon) { UnitAttackAction::Create(mon); }

void UnitLinks::GetGold(int num, int gridIndex) { RoleGetGoldAction::Create(num, gridIndex); }

}  // namespace pelto
