#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The owner's attack changes by P0 at once.
class Skill_503 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
