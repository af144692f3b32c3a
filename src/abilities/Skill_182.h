#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// On a bleeding monster: physical P0 + P1 per bleed; otherwise physical P0 and bleed P2 if it survives.
class Skill_182 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;

 private:
  std::shared_ptr<BattleUnitData> target;
};

}  // namespace pelto
