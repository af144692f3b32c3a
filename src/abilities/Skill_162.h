#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th tick: attribute P1 of the owner changes by P2 (the same effect as 159).
class Skill_162 : public CountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
