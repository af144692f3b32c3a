#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Physical P0 + P2 for every P1 revealed monsters on every revealed monster.
class Skill_178 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
