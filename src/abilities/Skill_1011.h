#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The owner's act counter grows by P0.
class Skill_1011 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
