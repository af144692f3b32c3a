#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// Discards the hand; bare physical (P0 + attack) x (discarded + 1) on the target.
class Skill_135 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;
};

}  // namespace pelto
