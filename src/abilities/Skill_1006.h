#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Revive with company, once: every hidden monster is revealed, the owner lives again with P0 + P1 per other monster.
class Skill_1006 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
