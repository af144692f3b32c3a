#pragma once
#include "abilities/MonAttackSkill.h"

namespace pelto {

// Attack whose part beyond the role's armour is multiplied by P0.
class Skill_9998 : public MonAttackSkill {
 protected:
  void Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) override;
};

}  // namespace pelto
