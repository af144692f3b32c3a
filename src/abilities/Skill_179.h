#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical on the target monster for its act counter.
class Skill_179 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};

}  // namespace pelto
