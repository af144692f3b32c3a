#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Bleed (buff 4) with times P0 put on the target directly (no BloodTimes bonus).
class Skill_109 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
