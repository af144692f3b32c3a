#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The shop chance grows by P0 more per layer.
class Skill_175 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
