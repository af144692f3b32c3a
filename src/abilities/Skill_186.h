#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P2 on a target monster with at most P1 hit points, else P0.
class Skill_186 : public TargetMonSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) override;
};

}  // namespace pelto
