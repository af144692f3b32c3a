#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target, then P1 on every monster above it in its column.
class Skill_133 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
