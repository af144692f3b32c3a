#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Attribute pairs (P1, P2), (P3, P4), ... on every monster (only revealed ones when P0 is not 0).
class Skill_1000 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
