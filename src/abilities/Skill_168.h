#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// An element of subtype P0 (-1: any) used: heals the owner by P1.
class Skill_168 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
