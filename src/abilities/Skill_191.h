#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The soul maximum grows by P0; each card played gives P1 soul.
class Skill_191 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
