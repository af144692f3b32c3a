#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Hurt by another unit: true P0 bare on itself, attack -P1, MaxAct -P2 not below P3.
class Skill_1014 : public MonOwnerSkill {
 protected:
  bool Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
