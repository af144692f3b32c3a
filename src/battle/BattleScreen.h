#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Vector2.h"
#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BaseUnitData;
class Damage;
class MonsterData;

// The named view operations of the battle screen that the battle and its
// actions call. The battle panel implements them and registers itself while
// it is alive; without it every call finds no screen, logs that once per
// operation and does nothing, so the timeline plays the same either way.
class BattleScreen {
 public:
  virtual ~BattleScreen() = default;

  // The current world's registered screen, or null. Inline: the timeline
  // asks it on every due-frame query.
  static BattleScreen* Get();
  static void Register(BattleScreen* screen);
  static void Unregister(BattleScreen* screen);
  // Logs "battle screen missing: <op>" the first time op finds no screen.
  static void Missing(const std::string& op);

  // True for a screen that shows nothing (a simulation's): what only shows
  // need not have a frame of its own. Fixed for a screen (its slot keeps it).
  virtual bool ShowsNothing() const { return false; }

  virtual void PlayStepStart(int index) = 0;
  virtual void PlayMonAttack(const WorldPtr<MonsterData>& mon) = 0;
  // The monster view's hit; with showNum also a floating damage number.
  virtual void MonsterOnHit(const WorldPtr<MonsterData>& mon, const WorldPtr<Damage>& dmg, bool showNum) = 0;
  // The lower frame's hit display of the role.
  virtual void RoleOnHit(const WorldPtr<Damage>& dmg) = 0;
  // Plays the death effect; false when the monster has no view.
  virtual bool MonsterDead(const WorldPtr<MonsterData>& mon) = 0;
  // Flies a gold (kind 0) or soul (kind 1) effect from pos to its counter.
  virtual void MoveEffect(int kind, Vector2 from) = 0;
  // A floating "+N" over a cell: type 0 the run's gold, 1 the profile's money.
  virtual void MoneyEffect(int gridIndex, int type, int num) = 0;
  // A monster's action count changed by num (a floating number on its view).
  virtual void PlayMaxActChange(const WorldPtr<MonsterData>& mon, int num) = 0;
  virtual void RoleHeadChangeAttrs(int key, int amount) = 0;
  virtual void RefreshRoleAttrs() = 0;
  // A monster view plays an attribute change; false when the unit has none.
  virtual bool PlayUnitAttrChange(const WorldPtr<BaseUnitData>& unit, int key, int amount) = 0;
  virtual void RefreshUnitAttrs(const WorldPtr<BaseUnitData>& unit) = 0;
  virtual void SetEndBtnEnabled(bool on) = 0;
  // Screen-root position of the view on a cell (-1: the role's head).
  virtual std::optional<Vector2> UnitItemPos(int index) = 0;
  // The targeting marks of a picked-up card.
  virtual void ShowCardRange(const std::vector<int>& cells) = 0;
  virtual void HideCardRange() = 0;
  // A skill's name floating over its cell.
  virtual void PlaySkillNameOnGrid(int gridIndex, const std::string& name) = 0;
  // The kill-skill button redraws its remaining count.
  virtual void UpdateKillCount() = 0;
  // The role's turn has played out everything and waits for the player
  // (asked only of a registered screen: nothing waits on it).
  virtual void RoleTurnIdle() = 0;
};

// The current world's registered battle screen.
struct BattleScreenSlot {
  BattleScreen* registered = nullptr;
  bool showsNothing = false;  // registered's ShowsNothing, asked as it registers (the timeline reads it every frame)
};

inline BattleScreen* BattleScreen::Get() { return WorldLocal<BattleScreenSlot>().registered; }

}  // namespace pelto
