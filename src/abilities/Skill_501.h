#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The owner's hit points change by P0 at once.
class Skill_501 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
