#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// The owner takes true P0 bare, then physical P1 on the target.
class Skill_112 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
