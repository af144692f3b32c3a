#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 + P1 per round on the target.
class Skill_188 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
