#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Physical P0 on every revealed monster.
class Skill_115 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
