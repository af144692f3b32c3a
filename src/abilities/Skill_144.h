#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Armour P0; draw P1.
class Skill_144 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
