#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// One hit of type P0 and amount P1 (as given) on every revealed monster.
class Skill_127 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
