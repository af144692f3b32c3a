#pragma once
#include "abilities/MonAttackSkill.h"

namespace pelto {

// Attack deepened by the owner's armour.
class Skill_9997 : public MonAttackSkill {
 protected:
  void Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) override;
};

}  // namespace pelto
