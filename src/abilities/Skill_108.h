#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 (when not 0), then toxin P1 on the target.
class Skill_108 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
