#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target, then P1 on the other monsters of its row.
class Skill_136 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
