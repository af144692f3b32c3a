#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// The role takes true P0 bare; armour P1.
class Skill_149 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
