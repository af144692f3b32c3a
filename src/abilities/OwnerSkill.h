#pragma once
#include "abilities/SkillActs.h"
#include "abilities/SkillData.h"
#include "platform/WorldPtr.h"

namespace pelto {

// A skill that needs its owner and reads nothing else of the tick by
// default: false when the owner has left.
class OwnerSkill : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) final;

 protected:
  virtual bool Act(const SkillActs::Unit& owner, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) = 0;
};

// Acts on every P0-th tick (the count rule).
class CountSkill : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& owner, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) final;
  virtual void OnDue(const SkillActs::Unit& owner) = 0;
};

// Counts only played cards of type P1 (-1: every card), acts on every
// P0-th of them.
class CardCountSkill : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& owner, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) final;
  virtual void OnDue(const SkillActs::Unit& owner) = 0;
};

// A monster's own skill: false when the owner is not a monster.
class MonOwnerSkill : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) final;

 protected:
  virtual bool Act(const SkillActs::Mon& owner, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) = 0;
};

}  // namespace pelto
