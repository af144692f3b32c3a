#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Bare physical P0 from the owner on the role.
class Skill_1005 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
