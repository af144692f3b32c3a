#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target; draw P1.
class Skill_132 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
