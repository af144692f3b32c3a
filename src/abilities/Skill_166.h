#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The role draws P0 more cards each round.
class Skill_166 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
