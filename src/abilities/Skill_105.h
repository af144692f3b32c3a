#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The role gains P0 gold.
class Skill_105 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
