#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Copy cards: up to P0 picked hand cards get a momentary copy in the hand.
class Skill_148 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
