#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Round attribute buff (3) on the owner: times P0, parameters (P1, P2).
class Skill_102 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
