#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 + P1 per revealed monster on the target monster.
class Skill_177 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};

}  // namespace pelto
