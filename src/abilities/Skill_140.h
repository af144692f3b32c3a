#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 + P1 per attack card in the hand on the target.
class Skill_140 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
