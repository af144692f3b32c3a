#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Armour equal to the role's current armour.
class Skill_147 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
