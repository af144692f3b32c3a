#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Physical P1 on P0 revealed monsters picked at random.
class Skill_116 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
