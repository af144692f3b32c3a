#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical on the target for its armour, at least P0.
class Skill_130 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
