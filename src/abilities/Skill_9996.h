#pragma once
#include "abilities/MonAttackSkill.h"

namespace pelto {

// Attack deepened by P0 percent of the act counter.
class Skill_9996 : public MonAttackSkill {
 protected:
  void Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) override;
};

}  // namespace pelto
