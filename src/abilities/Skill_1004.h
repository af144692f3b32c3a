#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The role's soul decreases by P0.
class Skill_1004 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
