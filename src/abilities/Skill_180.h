#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// The target's attack decreases by P0.
class Skill_180 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
