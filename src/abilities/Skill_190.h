#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Bare physical P0 on every revealed monster.
class Skill_190 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
