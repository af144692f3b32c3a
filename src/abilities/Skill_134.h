#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target; heals the role by P1.
class Skill_134 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
