#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Armour P0, then P1 random hand cards discarded.
class Skill_145 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
