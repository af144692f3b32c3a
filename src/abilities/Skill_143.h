#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target; if it survives, bleed P1.
class Skill_143 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;

 private:
  std::shared_ptr<BattleUnitData> target;
};

}  // namespace pelto
