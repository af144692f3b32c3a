#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// A number n with n mod P0 = P1: layer attribute buff (5) on the owner, times P2, parameters (P3, P4).
class Skill_169 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
