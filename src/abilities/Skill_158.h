#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Revive: the owner lives again with P0 percent of the role's maximum hit points; a treasure carrying it is used up.
class Skill_158 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
