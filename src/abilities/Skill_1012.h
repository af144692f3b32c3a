#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Summon: level-1 monsters up to P0 revealed ones, on free cells.
class Skill_1012 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
