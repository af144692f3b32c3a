#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Physical P0 on the monsters of the grid and its four neighbours, hidden ones included.
class Skill_119 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
