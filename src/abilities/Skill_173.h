#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// P1 attack for every P0 percent of hit points the role lacks, for one round (buff 5).
class Skill_173 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
