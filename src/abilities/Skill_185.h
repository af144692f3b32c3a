#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 + P2 for every P1 hit points the role lacks, on the target.
class Skill_185 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
