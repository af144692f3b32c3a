#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th tick: attribute P1 of the owner changes by P2.
class Skill_159 : public CountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
