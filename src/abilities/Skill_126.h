#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Heals by P0 the revealed monster with the fewest hit points (negative P0 hurts).
class Skill_126 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
