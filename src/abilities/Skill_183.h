#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Consumes the target monster's toxin: physical toxin times x P0.
class Skill_183 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};

}  // namespace pelto
