/*
 * Declares a draw skill that runs through the Act hook of OwnerSkill and so needs no target.
 */
#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Draw P0.
class Skill_156 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
