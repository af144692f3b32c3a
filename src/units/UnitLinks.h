#pragma once
#include <memory>
#include <string>

#include "platform/WorldPtr.h"
#include "units/TickConst.h"

namespace pelto {

class BattleUnitData;
class MonsterData;
class RoleData;
class SkillData;

// What a unit needs from the layers above it: the battle it stands in, the
// timeline, the run and the skill factory. Declared here so that units/
// includes nothing above itself; defined in battle/UnitLinks.cpp, which sees
// them all. The units' operations that walk their own skills, buffs and
// treasures are defined with those, in abilities/UnitAbilities.cpp.
class UnitLinks {
 public:
  // BattleTick::Tick: the role, then the layer's monsters.
  static void Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj);

  // The current layer's cell opens; nothing outside a battle.
  static void OpenGrid(int index);
  // Whether a cell of the current layer is closed; false outside a battle.
  static bool IsClosed(int index);
  // The current layer's map skill; -1 outside a battle or without one.
  static int MapSkillId();
  // The role or a monster still in the battle; null otherwise.
  static WorldPtr<BattleUnitData> UnitByUid(const std::string& uid);
  // Lists the monster as due to attack this round; nothing outside a battle.
  static void AddActMon(const WorldPtr<MonsterData>& mon);

  // The run's difficulty (the profile role's GameLevel); 0 without a run.
  static int RunLevel();
  // Gives a new role a fresh run state. It is set on the role before its Init,
  // which fills the deck and treasures through the role.
  static void NewRun(RoleData& role);
  // A skill of template row id bound to owner; null when the factory has none.
  static WorldPtr<SkillData> MakeSkill(int id, const WorldPtr<BattleUnitData>& owner, int source, int sourceId);

  // Timeline actions (a skill's name, a hit, a monster's attack, a gold drop).
  static void ShowSkillName(const WorldPtr<BattleUnitData>& unit, const std::string& name);
  static void Hit(const WorldPtr<BattleUnitData>& unit, const WorldPtr<Damage>& dmg);
  static void Attack(const WorldPtr<MonsterData>& mon);
  static void GetGold(int num, int gridIndex);
};

}  // namespace pelto
