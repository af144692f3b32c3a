#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Physical P0 on the target; the owner gains P1 armour through a hit.
class Skill_117 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
