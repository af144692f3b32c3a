#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

struct SkillTemp;
struct BuffTemp;
struct CardTemp;
struct TreasureTemp;
struct ElementTemp;
struct BookTemp;
struct KillSkillTemp;
class BattleUnitData;
class MonsterData;
class RoleData;
class RoleExData;
class BattleData;

// How abilities and items reach the tables, the battle and the run: every
// lookup they make goes through here.
class AbilityLinks {
 public:
  static const SkillTemp* Skill(int id);
  static const BuffTemp* Buff(int id);
  static const CardTemp* Card(int id);
  static const TreasureTemp* Treasure(int id);
  static const ElementTemp* Element(int id);
  static const KillSkillTemp* KillSkill(int id);
  static std::vector<const BookTemp*> Books();

  // The battle's role, else the profile's run role (outside a battle); null
  // when there is no run.
  static WorldPtr<RoleData> Role();
  static RoleExData* Run();
  // Role attribute k, 0 without a run.
  static int RoleAttr(int k);
  static bool InBattle();
  // Whether a battle timeline exists to queue actions on.
  static bool HasTimeline();
  // The current layer's grid state; null outside a battle.
  static WorldPtr<BattleData> Battle();
  // The role or a battle monster with that Uid; null when it left.
  static WorldPtr<BattleUnitData> UnitByUid(const std::string& uid);
  // The same, for a caller that keeps the unit the uid was taken from (a
  // skill's or buff's owner): when that unit still has the uid and is the
  // battle's role or one of its monsters (outside a battle, the role), it is
  // the answer with no text compared along the lists, as a battle's units
  // have distinct uids; otherwise the look-up by uid.
  static WorldPtr<BattleUnitData> UnitByUid(const std::string& uid, const WorldWeakPtr<BattleUnitData>& held);
  // The role on its own cell, else the monster on that cell; null if none.
  static WorldPtr<BattleUnitData> UnitByIndex(int index);
  // The battle's monster list (empty outside a battle).
  static std::vector<WorldPtr<MonsterData>> Monsters();
  // The battle's layer, else the run's.
  static int Layer();
  // Whether a cell of the current battle is still closed (false outside one).
  static bool IsClosed(int index);
  static int Round();
};

}  // namespace pelto
