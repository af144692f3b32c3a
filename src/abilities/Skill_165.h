#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Layer attribute buff (5) on the role: times P0, parameters (P1, -P2).
class Skill_165 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
