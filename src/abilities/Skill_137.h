#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target; a kill raises attribute P1 of the role by P2.
class Skill_137 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
