#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every revealed monster's act counter decreases by P0.
class Skill_152 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
