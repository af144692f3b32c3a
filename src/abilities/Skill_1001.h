#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Heals the monsters (only revealed ones when P0 is not 0) by P1.
class Skill_1001 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
