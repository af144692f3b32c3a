#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// MaxAct decreases by P0, not below P1.
class Skill_1013 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
