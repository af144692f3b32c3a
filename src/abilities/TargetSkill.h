#pragma once
#include "abilities/SkillActs.h"
#include "abilities/SkillData.h"
#include "platform/WorldPtr.h"

namespace pelto {

// A skill aimed at the unit on the grid index of its payload: false, and
// nothing happens, when no unit stands there or the owner has left.
class TargetSkill : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) final;

 protected:
  virtual bool OnTarget(const SkillActs::Unit& owner, const SkillActs::Unit& target) = 0;
};

// The same, when the unit there must be a monster.
class TargetMonSkill : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) final;

 protected:
  virtual bool OnTarget(const SkillActs::Unit& owner, const SkillActs::Mon& target) = 0;
};

}  // namespace pelto
