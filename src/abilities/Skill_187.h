#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Recall: up to P0 picked cards of the used pile return to the hand.
class Skill_187 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
