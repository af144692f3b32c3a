#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// A number n with n mod P0 = P1: soul P2.
class Skill_170 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
