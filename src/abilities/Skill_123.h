#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// A pause in the timeline when the target carries skills.
class Skill_123 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
