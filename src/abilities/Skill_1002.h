#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every monster's MaxAct decreases by P0.
class Skill_1002 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
