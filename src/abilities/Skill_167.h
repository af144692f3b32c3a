#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th tick: soul P1.
class Skill_167 : public CountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
