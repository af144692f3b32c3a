#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Heals the owner by P0.
class Skill_101 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
