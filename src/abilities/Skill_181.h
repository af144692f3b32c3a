#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// The target monster's MaxAct changes by P0.
class Skill_181 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};

}  // namespace pelto
