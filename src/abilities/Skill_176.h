#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target monster, plus P1 on a hard one, plus P2 on a boss.
class Skill_176 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};

}  // namespace pelto
