#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Armour P0 + P1 per magic card in the hand.
class Skill_146 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
