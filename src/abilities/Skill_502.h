#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The owner's MaxAct decreases by P0.
class Skill_502 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
