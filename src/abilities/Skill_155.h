#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The owner takes true P0 bare; soul P1.
class Skill_155 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
