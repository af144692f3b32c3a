#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Revive, every time: every monster is revealed, the owner lives again with P0 per other monster.
class Skill_1007 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
