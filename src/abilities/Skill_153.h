#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// The target monster's act counter decreases by P0.
class Skill_153 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};

}  // namespace pelto
