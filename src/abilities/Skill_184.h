#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 to P1 (both included, at random) on the target.
class Skill_184 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
