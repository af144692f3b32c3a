#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Attribute P0 of the owner changes by P1.
class Skill_103 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
