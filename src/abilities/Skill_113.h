#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical on the target for the target's own armour.
class Skill_113 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
