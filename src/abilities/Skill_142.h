#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Discards every hand card that is not an attack card; physical P0 on the target.
class Skill_142 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
