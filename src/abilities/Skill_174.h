#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Toxin P0 on every revealed monster, as a passive spread.
class Skill_174 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
