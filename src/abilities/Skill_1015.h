#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Swaps attack and armour: attack = armour + P1, armour = attack + P0.
class Skill_1015 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
