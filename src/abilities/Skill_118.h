#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Heals the role by P1 for every P0 revealed monsters.
class Skill_118 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
