#pragma once
#include "abilities/SkillActs.h"
#include "abilities/SkillData.h"
#include "platform/WorldPtr.h"

namespace pelto {

class Damage;

// A monster's attack: the standard attack damage on the role, changed by the
// template before the hit, then Tick_Attack, then the template's after-hit.
class MonAttackSkill : public SkillData {
 public:
  bool TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) final;

 protected:
  virtual void Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {}
  virtual void After(const SkillActs::Mon& owner) {}
};

}  // namespace pelto
