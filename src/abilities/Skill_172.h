#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The hand stays at the end of a round from now on.
class Skill_172 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
