#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical on the target for the owner's armour.
class Skill_110 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
