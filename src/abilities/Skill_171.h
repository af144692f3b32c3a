#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The soul maximum decreases by P0 (never below 10).
class Skill_171 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
