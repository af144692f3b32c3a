#pragma once
#include "abilities/MonAttackSkill.h"

namespace pelto {

// Attack, then the owner heals P0 percent of its attack (at least 1).
class Skill_9995 : public MonAttackSkill {
 protected:
  void After(const SkillActs::Mon& owner) override;
};

}  // namespace pelto
